#pragma once

#include "engine/engine.h"
#include "engine/routine.h"
#include "engine/scene.h"

#include <list>

enum class RoutineId { None };

// A part of a scene that acts. It is made with the scene, by Scene::add or as a member of another component,
// and gets start() once and update() every frame, in the order of construction.
class Component {
public:
    explicit Component(Scene &home);
    virtual ~Component() = default;
    Q_DISABLE_COPY_MOVE(Component)

    // Runs a routine at once up to its first wait; the frame loop resumes it from the next frame on.
    RoutineId run(Routine routine);
    void stop(RoutineId id);

    Scene &scene;
    Engine &engine;
    Preferences &preferences;

protected:
    virtual void start() {}
    virtual void update(float /*dt*/) {}
    // The application gained or lost the focus, or was paused or resumed.
    virtual void focusChanged() {}

private:
    friend class Scene;

    struct Running {
        Running(RoutineId number, Routine started, qint64 frame)
            : id(number), routine(std::move(started)), startedIn(frame) {}

        RoutineId id;
        Routine routine;
        qint64 startedIn;
        Suspension suspension;
        bool isStopped = false;
    };

    void resumeRoutines(float dt);

    std::list<Running> routines;
    int routinesStarted = 0;
};
