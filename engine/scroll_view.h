#pragma once

#include "engine/scene_object.h"

// A window of its own size() on taller content, which the controller and the student's finger both move.
// Lengths are in the content's units.
class ScrollView : public SceneObject {
    Q_OBJECT
    Q_PROPERTY(double offset READ offset NOTIFY scrolled)

public:
    using SceneObject::SceneObject;

    void setContentHeight(double height);
    // How much of the content lies above the window.
    double offset() const { return hiddenAbove; }
    // Stops at either end. The view reports a drag with it too.
    Q_INVOKABLE void scrollTo(double wanted);

signals:
    void scrolled();

private:
    double contentHeight = 0;
    double hiddenAbove = 0;
};
