// tone-chain's levels: more groups, more kinds of item and harder questions as they go.

#include "tools/practice-server/game.h"

#include <array>

namespace practice {
namespace {

// Last and Sum draw two items for each group, the others one. Reverse changes only the expected
// answer, not what is heard.
enum class Question { Order, Reverse, Last, Sum };

// `kinds` has a letter for each group: numbers, alphabets or colours.
struct Plan {
    const char *kinds;
    Question question;
};

// Level 1 takes the first entry, so inserting one moves the levels after it. Sum needs groups of
// kind n alone, because makeRound adds them as integers and a colour or a letter would count as 0.
constexpr std::array<Plan, 15> plans{{
    {"nn", Question::Order},
    {"cc", Question::Order},
    {"nca", Question::Order},
    {"n", Question::Sum},
    {"aaa", Question::Order},
    {"nc", Question::Last},
    {"nnn", Question::Reverse},
    {"nn", Question::Sum},
    {"ncan", Question::Order},
    {"nca", Question::Last},
    {"acnc", Question::Reverse},
    {"nnn", Question::Sum},
    {"ncanc", Question::Order},
    {"ancna", Question::Reverse},
    {"ncanc", Question::Last},
}};

QString drawItem(QChar kind, Random &random) {
    static const QStringList colours{"Black", "Blue", "Green", "Orange", "Purple", "Red", "Yellow"};
    if (kind == 'n') return QString::number(random.range(1, 11));
    // Any kind but n and c gives a letter. makeRound names the kinds by the same rule, so a new
    // kind has to go into both.
    return kind == 'c' ? random.pick(colours) : QString(QChar('A' + random.range(0, 26)));
}

// The name of a question's clip, and its text.
std::pair<QString, QString> wordsOf(Question question, const LevelOrder &order) {
    switch (question) {
    case Question::Reverse:
        return {"reverse", order.say("Give what you heard backwards, the last one first.",
                                     "Duyduklarını sondan başa doğru seç.", "请把听到的内容倒过来选择。")};
    case Question::Last:
        return {"last", order.say("What came last in each group?", "Her grupta en son ne duydun?",
                                  "每一组的最后一个是什么？")};
    case Question::Sum:
        return {"sum", order.say("Add up the numbers of each group.", "Her gruptaki sayıları topla.",
                                 "请把每一组的数字加起来。")};
    case Question::Order: break;
    }
    return {"order", order.say("What did you hear? Give it in the same order.", "Ne duydun? Aynı sırayla seç.",
                               "你听到了什么？请按顺序选择。")};
}

QJsonObject makeRound(const Plan &plan, const LevelOrder &order) {
    const bool hasPairs = plan.question == Question::Last || plan.question == Question::Sum;
    QJsonArray groups;
    QStringList kinds;
    QStringList values;
    for (const QChar kind : QString(plan.kinds)) {
        QStringList group{drawItem(kind, order.random)};
        if (hasPairs) group << drawItem(kind, order.random);
        groups << QJsonArray::fromStringList(group);
        kinds << (kind == 'n' ? "numbers" : kind == 'c' ? "colours" : "alphabets");
        // A pair of 4 and 9 gives "13" for Sum and "9" for Last; a group of one gives its only
        // item.
        values << (plan.question == Question::Sum ? QString::number(group[0].toInt() + group[1].toInt())
                                                  : group.last());
    }
    // The items stay in the order in which they are heard. Kinds and values turn together, so each
    // slot still has the kind of its value: B, Red, 5, Blue is answered as Blue, 5, Red, B.
    if (plan.question == Question::Reverse) {
        std::ranges::reverse(kinds);
        std::ranges::reverse(values);
    }

    const auto [clip, text] = wordsOf(plan.question, order);
    // The answer has no separators: 1 and 10 give "110", so the single values can be told apart
    // only in slot_values.
    return {{"items", groups},
            {"no_items", QJsonArray::fromStringList(kinds)},
            {"answer", values.join("")},
            {"slot_values", QJsonArray::fromStringList(values)}, // for tests; the application ignores it
            {"option", text},
            {"sound", order.media("tone-chain/" + clip + '-' + order.spokenLanguage() + ".mp3")}};
}

QJsonObject makeLevel(const LevelOrder &order) {
    // The number counts from 1, and at() throws beyond the table. Training::levelReply wraps the
    // number by levelCount, which keeps it within.
    const Plan &plan = plans.at(order.number - 1);
    QJsonArray rounds;
    while (rounds.size() < 24) rounds << makeRound(plan, order);
    // A sum may be above ten, so it is typed.
    return {{"type", plan.question == Question::Sum ? "X" : "A"}, {"rounds", rounds}};
}

} // namespace

Game toneChain() {
    return {.codes = {"tone-chain"}, .makeLevel = makeLevel, .levelCount = plans.size()};
}

} // namespace practice
