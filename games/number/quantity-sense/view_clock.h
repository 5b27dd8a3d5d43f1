#pragma once

#include <QString>

namespace quantity_sense {

// Counts down the time for which a trial's dots are seen: the level's view time in whole seconds, or as it
// stands where that would be none.
class ViewClock {
public:
    // Shows the view time before the first trial.
    void announce(float timeView);
    void set(float timeView);
    void tick(float dt);

    bool isOver() const { return left <= 0; }
    // "00:03"
    QString text() const;

private:
    float allowed = 0;
    float left = 0;
    int secondsShown = 0;
};

} // namespace quantity_sense
