/*
 * Holds the state changes of the scene objects: each setter stores the new value and then emits
 * the signal that its properties notify with. Taps and presses coming from the view pass one
 * shared test before they reach handlers or signals. Blockers and popups are built out of sight
 * and blocking.
 */
#include "engine/objects.h"

#include "engine/scene.h"

namespace {

AnimatorStates withPopupStates(AnimatorStates own) {
    own.insert({{"popUpOption-Start", Motion::Open},
                {"popUpOption-Back", Motion::Close},
                {"popUpOption-reStart", Motion::Close}});
    return own;
}

} // namespace

void Text::write(const QString &text, bool asMarkup) {
    if (content == text && markup == asMarkup) return;
    content = text;
    markup = asMarkup;
    emit textChanged();
}

void Picture::setPicture(const QString &name) {
    // The same name still counts as a change while pixels are set, since they must be dropped.
    if (drawing == name && pixels.isNull()) return;
    drawing = name;
    pixels = {};
    emit pictureChanged();
}

void Picture::setImage(const QImage &image) {
    drawing.clear();
    pixels = image;
    emit pictureChanged();
}

bool Button::canBeTapped() const {
    return interactable && isExposed() && !isRetired && !scene().isLeaving();
}

void Button::tap() {
    if (!canBeTapped()) return;
    emit tapped();
    // A copy, since a handler may add another.
    for (const auto &handler : std::vector(handlers)) handler();
}

void Button::pointerDown() {
    if (!canBeTapped()) return;
    // Each press restarts the 400 ms, so presses at 0, 300 and 600 ms count 1, 2, 3, and one at
    // 1100 ms counts 1 again.
    clicks = doubleTap.hasExpired() ? 1 : clicks + 1;
    doubleTap.setRemainingTime(std::chrono::milliseconds(400));
    emit pressed(clicks);
}

Blocker::Blocker(SceneObject &parent, const QString &name, Layer own, AnimatorStates animator)
    : SceneObject(parent, name, std::move(animator)) {
    hide();
    setLayer(own);
    makeBlocking();
}

Popup::Popup(SceneObject &parent, const QString &name, Layer own, AnimatorStates animator)
    : SceneObject(parent, name, withPopupStates(std::move(animator))) {
    setOpen(false);
    setLayer(own);
    makeBlocking();
}
