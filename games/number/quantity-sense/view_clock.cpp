/*
 * Rounds a view time to whole seconds, counts it down by frame time and formats it as minutes and
 * seconds.
 */
#include "games/number/quantity-sense/view_clock.h"

#include <cmath>

namespace quantity_sense {

void ViewClock::announce(float timeView) {
    secondsShown = static_cast<int>(std::nearbyint(timeView + 1)) - 1;
}

void ViewClock::set(float timeView) {
    const float whole = std::nearbyint(timeView);
    allowed = timeView;
    left = whole > 0 ? whole : timeView;
    secondsShown = static_cast<int>(whole);
}

void ViewClock::tick(float dt) {
    left = std::max(left - dt, 0.0F);
    // A time of 2.6 starts at 3, and the display keeps 3 until left has dropped to 2.6, then shows
    // 2.
    if (left <= allowed) secondsShown = static_cast<int>(left);
}

QString ViewClock::text() const {
    return QString::asprintf("%02d:%02d", secondsShown / 60, secondsShown % 60);
}

} // namespace quantity_sense
