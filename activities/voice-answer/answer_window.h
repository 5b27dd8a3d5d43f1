#pragma once

#include <QString>

namespace voice_answer {

// The time that a student has for an answer, and the time that it took.
struct AnswerWindow {
    void tick(float dt);
    bool isOver() const { return timeSubmitLv < 0; }
    // The record clock: "0:07".
    QString text() const;

    float timeSubmitLv = 0; // seconds left
    // Sent as "time". It runs on after the window, up to the submit, unless the student stopped early.
    float timeRecordSubmit = 0;
    bool isStopRecord = true; // cleared by the early stop
    int minuteCountRecord = 0;
    float secondsCountRecord = 0;
};

} // namespace voice_answer
