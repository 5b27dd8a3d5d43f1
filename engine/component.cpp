/*
 * Registers components with their scene and drives their routines: each runs to its first wait, is
 * resumed in later frames when that wait is over, and is dropped once done or stopped.
 */
#include "engine/component.h"

Component::Component(Scene &home) : scene(home), engine(home.engine), preferences(home.engine.preferences) {
    scene.components.push_back(this);
}

RoutineId Component::run(Routine routine) {
    Running &running = routines.emplace_back(RoutineId{++routinesStarted}, std::move(routine), scene.frameNumber);
    running.routine.begin(running.suspension);
    return running.id;
}

// It is only marked here, because a routine may stop itself.
void Component::stop(RoutineId id) {
    for (Running &running : routines)
        if (running.id == id) running.isStopped = true;
}

void Component::resumeRoutines(float dt) {
    const auto isOver = [](const Running &running) { return running.isStopped || running.routine.isDone(); };
    for (Running &running : routines)
        if (!isOver(running) && running.startedIn < scene.frameNumber && running.suspension.isReady(dt))
            running.suspension.resumeAt.resume();
    // Removal waits for the end of the loop, because a resumed routine may start or stop others.
    routines.remove_if(isOver);
}
