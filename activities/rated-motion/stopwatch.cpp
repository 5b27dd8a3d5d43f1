/*
 * Runs the trainer's clock: while `flagStartTime` is set, update() moves `counts` and writes it to
 * the display. The direction is read from the level each time, so the clock follows a new level
 * without being told.
 */
#include "activities/rated-motion/stopwatch.h"

namespace rated_motion {
namespace {

constexpr auto spTime = "activities/rated-motion/stopwatch";
constexpr auto spBGTime = "activities/rated-motion/stopwatch-started";
constexpr float longestTiming = 24 * 3600;

} // namespace

Stopwatch::Stopwatch(Scene &home, SceneObject &controls, Text &display, const APIServer::dataRoundMoves &current)
    : Component(home), level(current), txtTime(display), btnTime(controls, "btnTime"),
      btnResetTime(controls, "btnResetTime") {
    btnTime.onTap(this, &Stopwatch::actionTime);
    btnResetTime.onTap(this, &Stopwatch::actionResetTime);
    btnResetTime.hide();
    halt();
}

void Stopwatch::halt() {
    setRunning(false);
    // The picture set by actionTime() stays through a stop by the button; only halt() brings this
    // one back.
    btnTime.setPicture(spTime);
}

void Stopwatch::blank() {
    counts = {};
    txtTime.setText({});
}

void Stopwatch::resertTime() {
    // Clamped before it is rounded: -5 gives 0, and 90.4 gives 90. A level that counts up keeps
    // its time.
    if (countsDown()) counts.set(qRound(std::clamp(level.timing, 0.0F, longestTiming)));
}

void Stopwatch::update(float dt) {
    if (!flagStartTime) return;
    if (countsDown()) {
        counts.tick(dt);
        if (counts.isOver()) {
            audioSource.playOneShot(soundBeep);
            resertTime();
            // A count-down of no length would beep in every frame.
            if (counts.minuteCount == 0 && counts.secondsCount == 0) setRunning(false);
        }
    } else {
        // Checked before dt is added, so the minute turns one frame after 60 is reached: 0 min
        // 60.01 s becomes 1 min plus this frame's dt.
        if (counts.secondsCount >= 60) counts = {.minuteCount = counts.minuteCount + 1};
        counts.secondsCount += dt;
    }
    txtTime.setText(counts.text());
}

// Flag and label change together here, so the button names what its next tap does.
void Stopwatch::setRunning(bool running) {
    flagStartTime = running;
    btnTime.setText(running ? "Stop timer" : "Start timer");
}

void Stopwatch::actionTime() {
    btnResetTime.show();
    btnTime.setPicture(spBGTime);
    setRunning(!flagStartTime);
}

void Stopwatch::actionResetTime() {
    setRunning(false);
    counts = {};
    txtTime.setText("00:00");
    btnResetTime.hide();
}

} // namespace rated_motion
