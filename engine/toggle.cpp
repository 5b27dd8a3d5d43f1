/*
 * Switches toggles, turning off a group's selected one before another comes on.
 */
#include "engine/toggle.h"

void ToggleGroup::switchAllOff() {
    if (selected) selected->setOn(false);
}

Toggle::Toggle(SceneObject &parent, const QString &name, ToggleGroup *memberOf)
    : Button(parent, name), group(memberOf) {
    // A tap on a toggle that is on leaves it on only in a group without allowSwitchOff.
    onTap([this] { setOn(!on || (group && !group->allowSwitchOff)); });
}

void Toggle::setOn(bool value) {
    if (value && !on && group) {
        group->switchAllOff();
        group->selected = this;
    }
    assign(on, value, &Toggle::switched);
}

void Toggle::onChange(std::function<void(bool)> handler) {
    connect(this, &Toggle::switched, this, [this, report = std::move(handler)] { report(on); });
}
