/*
 * Moves one answer's remaining time, its time taken and its record clock on by each frame, until
 * an early stop freezes them.
 */
#include "activities/voice-answer/answer_window.h"

#include "games/cycle/session_clock.h"

namespace voice_answer {

void AnswerWindow::tick(float dt) {
    if (!isStopRecord) return;
    if (secondsCountRecord >= 60) {
        secondsCountRecord = 0;
        ++minuteCountRecord;
    }
    timeSubmitLv -= dt;
    timeRecordSubmit += dt;
    // The clock shown runs on for up to a second after the window: with 10 seconds allowed it ends
    // near 11.
    if (timeSubmitLv >= -1) secondsCountRecord += dt;
}

QString AnswerWindow::text() const {
    return clockText(minuteCountRecord, secondsCountRecord);
}

} // namespace voice_answer
