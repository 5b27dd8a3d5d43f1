#pragma once

#include "activities/rated-motion/level.h"
#include "engine/component.h"
#include "engine/objects.h"
#include "games/cycle/session_clock.h"

namespace rated_motion {

// The trainer's stopwatch, which ends nothing. It counts up, or down from the level's timing, again and again,
// with a beep each time.
class Stopwatch : public Component {
public:
    // `current` is the level being played, whichever that is at the time.
    Stopwatch(Scene &home, SceneObject &controls, Text &display, const APIServer::dataRoundMoves &current);

    // Stops it where it stands.
    void halt();
    // Sets it to zero and shows nothing.
    void blank();
    // Arms the count-down, if the level has one.
    void resertTime();

private:
    void update(float dt) override;
    bool countsDown() const { return level.timing_type == "down"; }
    void setRunning(bool running);
    void actionTime();
    void actionResetTime();

    const APIServer::dataRoundMoves &level;
    SessionClock counts;
    bool flagStartTime = false;

    AudioSource audioSource{engine.sound()};
    const Clip soundBeep = engine.clip("rated-motion/soundBeep");
    Text &txtTime;
    Button btnTime;
    Button btnResetTime;
};

} // namespace rated_motion
