#include "shell/small_components.h"

#include "engine/log.h"

#include <cmath>

void RotationLoading::update(float dt) {
    constexpr double degreesPerSecond = -260;
    if (imgLoading.isShown()) imgLoading.setRotation(std::fmod(imgLoading.rotation() + degreesPerSecond * dt, 360));
}

void FontText::start() {
    if (preferences.get("game_lang") != "zh") return;
    for (Text *text : texts) text->setFont(Font::Chinese);
}

dectectClickTime::dectectClickTime(Scene &home, Button &watched) : Component(home) {
    // The count starts again after each double tap, so a fourth tap in a row is one too.
    QObject::connect(&watched, &Button::pressed, &watched, [](int clickCount) {
        if (clickCount > 0 && clickCount % 2 == 0) qCInfo(shellLog) << "Double Click";
    });
}
