/*
 * Turns typed digit-flash entries into the text compared with the answer, draws places for the
 * numbers and names what makes a round or level unplayable.
 */
#include "games/memory/digit-flash/rules.h"

#include "games/cycle/playable_rounds.h"

#include <algorithm>

namespace digit_flash {
namespace {

QString withoutLeadingZeros(const QString &digits) {
    // The last digit is kept, so "000" becomes "0"; an empty entry stays empty.
    qsizetype first = 0;
    while (first + 1 < digits.size() && digits[first] == '0') ++first;
    return digits.mid(first);
}

// Without leading zeros a shorter string is the smaller number, and equal lengths compare digit by
// digit. "9" comes before "10", and no conversion can overflow.
bool isSmaller(const QString &left, const QString &right) {
    return left.size() != right.size() ? left.size() < right.size() : left < right;
}

} // namespace

QString answerText(QStringList entries, const QString &type) {
    // For type "N" the entries "10", "09" and "2" become "2", "9" and "10", joined to "2910".
    if (type == "N") {
        for (QString &entry : entries) entry = withoutLeadingZeros(entry);
        std::sort(entries.begin(), entries.end(), isSmaller);
    }
    return entries.join(QString());
}

QPoint drawPlace(Random &random) {
    const int x = random.range(-232, 588);
    return {x, random.range(19, -276)};
}

QString faultOfRound(const APIServer::DataRoundsTK &round) {
    if (round.no_items < 1 || round.no_items > mostSlots) return QString("it has %1 slots").arg(round.no_items);
    if (round.items.empty() || round.answer.isEmpty()) return "it has no numbers or no answer";
    return {};
}

QString faultOf(const APIServer::DataLevelTK &level, float timing) {
    if (level.rounds.empty()) return "it has no rounds";
    if (timing <= 0) return "its numbers have no time to show";
    return faultOfEveryRound(level.rounds, faultOfRound);
}

} // namespace digit_flash
