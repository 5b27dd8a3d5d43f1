/*
 * Decides from its arguments alone whether a level can be played and whether a typed rating
 * counts.
 */
#include "activities/rated-motion/level.h"

namespace rated_motion {

QString faultOf(const APIServer::dataRoundMoves &level) {
    constexpr size_t mostCriteria = 101; // one for each percent
    if ((level.type + level.description + level.instruction + level.video + level.image).isEmpty())
        return "it has no exercise";
    // The longer list decides: 101 criteria pass, 102 do not.
    if (std::max(level.posture_performance.size(), level.force_performance.size()) > mostCriteria)
        return "it has too many criteria";
    return {};
}

bool isValidNumber(const QString &typed) {
    bool isNumber = false;
    // toInt() gives 0 for text that is no number, so only the flag tells "" from "0".
    const int number = typed.toInt(&isNumber);
    return isNumber && number >= 0 && number <= 100;
}

} // namespace rated_motion
