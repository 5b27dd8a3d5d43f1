/*
 * Counts down by borrowing a minute whenever the seconds run out; a negative minute marks the end.
 */
#include "games/cycle/session_clock.h"

void SessionClock::set(int sessionTime) {
    sessionTime = std::max(sessionTime, 0);
    minuteCount = sessionTime / 60;
    secondsCount = static_cast<float>(sessionTime % 60);
}

void SessionClock::tick(float dt) {
    // At 1:00 a tick of 0.5 gives 0 minutes and 59.5 seconds; at 0:00 the borrow makes the minute
    // -1.
    if (secondsCount <= 0) {
        secondsCount = 60;
        --minuteCount;
    }
    secondsCount -= dt;
}

QString SessionClock::text() const {
    return isOver() ? "0:00" : clockText(minuteCount, secondsCount);
}

QString clockText(int minutes, float seconds) {
    // A tick of zero length can leave a full 60 after the borrow, which must not show as ":60".
    const int whole = std::min(static_cast<int>(seconds), 59);
    return QString::number(minutes) + (whole <= 9 ? ":0" : ":") + QString::number(whole);
}
