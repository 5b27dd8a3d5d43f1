#pragma once

// Small helpers that scenes carry.

#include "engine/component.h"
#include "engine/objects.h"

// Spins a loading image clockwise while it shows. Spinner.qml draws it.
class RotationLoading : public Component {
public:
    RotationLoading(Scene &home, SceneObject &parent, const QString &name)
        : Component(home), imgLoading(parent, name) {}

    SceneObject imgLoading;

private:
    void update(float dt) override;
};

// Gives a scene's list of texts the Chinese font, for the language "zh" alone.
class FontText : public Component {
public:
    FontText(Scene &home, std::vector<Text *> list) : Component(home), texts(std::move(list)) {}

private:
    void start() override;

    std::vector<Text *> texts;
};

// Logs a double tap on its button.
class dectectClickTime : public Component {
public:
    dectectClickTime(Scene &home, Button &watched);
};
