// back-tracker's levels: positions, letters and both, at one, two and three back; then the harder ones again,
// faster.

#include "tools/practice-server/game.h"

#include <array>

namespace practice {
namespace {

struct Plan {
    const char *type;
    int back;
    double timing;
};

constexpr std::array<Plan, 15> plans{{
    {"position", 1, 3},
    {"audio", 1, 3},
    {"dual", 1, 3},
    {"position", 2, 3},
    {"audio", 2, 3},
    {"dual", 2, 3},
    {"position", 3, 3},
    {"audio", 3, 3},
    {"dual", 3, 3},
    {"position", 2, 2},
    {"audio", 2, 2},
    {"dual", 2, 2.5},
    {"position", 3, 2},
    {"audio", 3, 2},
    {"dual", 3, 2.5},
}};

// Trials that have an earlier one to compare with. A sequence is longer by its `back` opening
// values, so three back gives 18 trials.
constexpr int comparedTrials = 15;
constexpr int repeatsPerSequence = 5;

// Values below `kinds`, of which just `repeatsPerSequence` equal the one `back` places before.
QList<int> makeSequence(int kinds, int back, Random &random) {
    QList<bool> repeats(comparedTrials, false);
    std::fill_n(repeats.begin(), repeatsPerSequence, true);
    random.shuffle(repeats);

    QList<int> values;
    while (values.size() < back) values << random.range(0, kinds);
    for (const bool isRepeat : repeats) {
        // The value `back` places before the one about to be added. The opening values drawn above
        // make sure that it exists from the first pass on.
        const int earlier = values[values.size() - back];
        // A shift of 1 to kinds - 1, taken round the end, can't land on the earlier value again,
        // so no repeat slips in by chance. With 9 kinds, 7 shifted by 4 gives 2.
        values << (isRepeat ? earlier : (earlier + random.range(1, kinds)) % kinds);
    }
    return values;
}

QJsonObject makeLevel(const LevelOrder &order) {
    const Plan &plan = plans.at(order.number - 1);
    const QString type = plan.type;
    // No two of them rhyme.
    const QString letters = "CFHKLOQRY";
    // Both sequences are made for every type and have the same length, so one index serves both.
    const QList<int> places = makeSequence(9, plan.back, order.random);
    const QList<int> sounds = makeSequence(static_cast<int>(letters.size()), plan.back, order.random);

    QJsonArray trials;
    for (int index = 0; index < places.size(); ++index) {
        const auto repeats = [&](const QList<int> &values) {
            // The opening trials have nothing to be compared with and are no repeats.
            return index >= plan.back && values[index] == values[index - plan.back];
        };
        // A single type still sends the other sequence's values, but its answers are all false.
        trials << QJsonObject{{"position", places[index]},
                              {"audio", QString(letters[sounds[index]])},
                              {"position_answer", type != "audio" && repeats(places)},
                              {"audio_answer", type != "position" && repeats(sounds)}};
    }
    // A dual level expects 10 answers, 5 for each sequence, and a trial that repeats in both
    // counts twice.
    return {{"type", type},
            {"sound", type + '-' + QString::number(plan.back)},
            {"timing", plan.timing},
            {"no_anwers", repeatsPerSequence * (type == "dual" ? 2 : 1)},
            {"trials", trials}};
}

} // namespace

Game backTracker() {
    return {.codes = {"back-tracker"}, .makeLevel = makeLevel, .levelCount = plans.size()};
}

} // namespace practice
