/*
 * Vets a back-tracker level before play and judges a block by its tallies: earnsLevel needs a high
 * enough share of the targets and no false alarm.
 */
#include "games/memory/back-tracker/rules.h"

namespace back_tracker {
namespace {

constexpr float percentForLevelUp = 90;
constexpr int penalty = 5;
constexpr float longestInterval = 60;

} // namespace

float Tally::percent() const {
    return targets == 0 ? 0 : static_cast<float>(correct) / static_cast<float>(targets) * 100;
}

bool Tally::earnsLevel() const {
    return percent() >= percentForLevelUp && incorrect == 0;
}

int afterFalseAlarm(int points, int floor) {
    // The subtraction runs in 64 bits, so it cannot overflow; 3 points with floor 0 give -2, which
    // is raised to 0.
    return static_cast<int>(std::max<qint64>(qint64{points} - penalty, floor));
}

QString faultOf(const APIServer::DataLevelRNC &level) {
    if (level.trials.empty()) return "it has no trials";
    if (level.timing <= 0 || level.timing > longestInterval)
        return QString("its trials are %1 s apart").arg(level.timing);
    // A trial can hold two targets, position and letter, so 10 trials allow at most 20.
    if (level.no_anwers < 0 || level.no_anwers > 2 * std::ssize(level.trials))
        return QString("%1 trials cannot hold %2 targets").arg(level.trials.size()).arg(level.no_anwers);
    return {};
}

} // namespace back_tracker
