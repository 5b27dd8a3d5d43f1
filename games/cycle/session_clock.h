#pragma once

#include <QString>

// Counts a session down in whole minutes and the seconds left of the current one.
struct SessionClock {
    void set(int sessionTime);
    void tick(float dt);
    void expire() { minuteCount = -1; }
    bool isOver() const { return minuteCount < 0; }
    // "4:05"; "0:00" once the time is over.
    QString text() const;

    int minuteCount = 0;
    float secondsCount = 0;
};

// Minutes without a leading zero, whole seconds with one.
QString clockText(int minutes, float seconds);
