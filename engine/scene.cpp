/*
 * Drives a scene's components through start, frames and teardown, each pass taking them in the
 * order of their list.
 */
#include "engine/scene.h"

#include "engine/component.h"
#include "engine/engine.h"

Scene::Scene(Engine &host, int buildIndex, QString qmlFile)
    : SceneObject(this), engine(host), index(buildIndex), view(std::move(qmlFile)) {}

// Routines go first, while everything that they refer to is still there.
Scene::~Scene() {
    for (Component *component : components) component->routines.clear();
    while (!owned.empty()) owned.pop_back();
}

bool Scene::isLeaving() const {
    return engine.isSceneRequested();
}

void Scene::start() {
    for (Component *component : components) component->start();
    emit frameEnded();
}

void Scene::frame(float duration) {
    dt = duration;
    ++frameNumber;
    for (Component *component : components) component->update(dt);
    // Resumed only after the whole update pass, so routines see this frame's state. The keys are
    // cleared later still, so both passes can read them.
    for (Component *component : components) component->resumeRoutines(dt);
    keys.clear();
    emit frameEnded();
}

void Scene::focusChanged() {
    for (Component *component : components) component->focusChanged();
}
