#pragma once

#include "engine/objects.h"

#include <QPointer>

class Toggle;

// Keeps at most one of its toggles on.
class ToggleGroup {
public:
    void switchAllOff();

    // Whether a tap on the toggle that is on switches it off.
    bool allowSwitchOff = false;

private:
    friend class Toggle;
    QPointer<Toggle> selected;
};

// A button that is on or off.
class Toggle : public Button {
    Q_OBJECT
    Q_PROPERTY(bool on READ isOn NOTIFY switched)

public:
    Toggle(SceneObject &parent, const QString &name, ToggleGroup *memberOf = nullptr);

    // In a group, the toggle that goes off reports before the one that comes on.
    void setOn(bool value);
    bool isOn() const { return on; }
    void onChange(std::function<void(bool)> handler);

signals:
    void switched();

private:
    ToggleGroup *group;
    bool on = false;
};
