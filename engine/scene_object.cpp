/*
 * Works out which objects of a scene are shown and which are exposed. A change made through
 * setVisible, setOpen or play runs refresh, which first carries `shown` down the tree. If a
 * blocker came or went, the cover is then recomputed from the root, as the greatest depth among
 * the shown blockers, and `exposed` is derived again for the whole scene; otherwise only for the
 * branch that changed.
 */
#include "engine/scene_object.h"

#include "engine/log.h"
#include "engine/scene.h"

SceneObject::SceneObject(SceneObject &parent, const QString &name, AnimatorStates animator)
    : QObject(&parent), owner(parent.owner), above(&parent), states(std::move(animator)), shown(parent.shown),
      exposed(parent.exposed) {
    setObjectName(name);
    if (name.isEmpty()) return;
    if (owner->named.contains(name)) qCCritical(engineLog) << "two scene objects are named" << name;
    owner->named.insert(name, this);
}

SceneObject::~SceneObject() {
    // After a duplicate name the map holds the later object, which the earlier one must not
    // remove.
    if (above && owner->named.value(objectName()) == this) owner->named.remove(objectName());
}

void SceneObject::setVisible(bool on) {
    if (std::exchange(visible, on) != on) refresh();
}

void SceneObject::setOpen(bool on) {
    if (std::exchange(open, on) != on) refresh();
}

void SceneObject::play(const QString &state) {
    const auto motion = states.constFind(state);
    if (motion == states.constEnd()) {
        qCCritical(engineLog) << objectName() << "has no animator state" << state;
        return;
    }
    if (*motion != Motion::Effect) setOpen(*motion == Motion::Open);
    emit played(state);
}

void SceneObject::setLayer(Layer own) {
    layer = own;
    refreshExposed();
}

double SceneObject::depth() const {
    constexpr double layerDepth = 1e7;
    if (layer == Layer::Play) return above ? above->depth() : 0;
    // A blocker in Popup, layer 2, that was the fifth to open lies at 2 * 1e7 + 5 = 20000005, so
    // the opening order decides only within a layer.
    return static_cast<int>(layer) * layerDepth + openedAs;
}

void SceneObject::setLook(const QString &key, const QVariant &value) {
    assign(looks[key], value, &SceneObject::lookChanged);
}

template <class Visit> void SceneObject::forEachChild(Visit visit) const {
    const QObjectList below = children();
    for (QObject *child : below)
        if (auto *object = qobject_cast<SceneObject *>(child)) visit(*object);
}

void SceneObject::refresh() {
    if (!refreshShown()) {
        refreshExposed();
        return;
    }
    SceneObject &root = *owner;
    root.assign(owner->cover, root.topCover(), &Scene::coverChanged);
    root.refreshExposed();
}

// Tells whether a blocker came or went, which concerns the whole scene.
bool SceneObject::refreshShown() {
    const bool now = visible && open && (!above || above->shown);
    if (now == shown) return false;
    shown = now;
    if (shown && blocks) openedAs = ++owner->openings;
    emit shownChanged();
    bool coverMoved = blocks;
    // `|=` does not short-circuit; with `||` the children after the first moved blocker would keep
    // a stale `shown`.
    forEachChild([&](SceneObject &child) { coverMoved |= child.refreshShown(); });
    return coverMoved;
}

void SceneObject::refreshExposed() {
    // Equality counts as exposed, so the foremost blocker stays usable, as do its Play-layer
    // children, which take its depth.
    assign(exposed, shown && depth() >= owner->cover, &SceneObject::exposedChanged);
    forEachChild([](SceneObject &child) { child.refreshExposed(); });
}

double SceneObject::topCover() const {
    if (!shown) return 0;
    double top = blocks ? depth() : 0;
    forEachChild([&](const SceneObject &child) { top = std::max(top, child.topCover()); });
    return top;
}
