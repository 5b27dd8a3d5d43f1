// digit-flash's levels: more and longer numbers as they go, asked for in order, backwards or in any order.

#include "tools/practice-server/game.h"

#include <array>

namespace practice {
namespace {

struct Question {
    // The first part of the sound file's name; the spoken language is the second, as in
    // order-en.mp3.
    const char *clip;
    const char *en;
    const char *tr;
    const char *zh;
};

// Plans point to these three objects and the code compares the addresses, so a copy with the same
// text would not be recognised as the same question.
constexpr Question inOrder{"order", "Type the numbers in the same order.", "Sayıları aynı sırayla yaz.",
                           "请按顺序输入数字。"};
constexpr Question backwards{"reverse", "Type the numbers backwards, the last one first.",
                             "Sayıları sondan başa doğru yaz.", "请倒过来输入数字。"};
constexpr Question anyOrder{"any", "Type the numbers in any order.", "Sayıları istediğin sırayla yaz.",
                            "请输入数字，顺序不限。"};

struct Plan {
    int count;
    // The largest number that may be drawn. It must be at least 2 where `count` is above 1, or
    // makeRound() would never find a different next number.
    int largest;
    const Question *question;
};

constexpr std::array<Plan, 15> plans{{
    {1, 99, &inOrder},
    {2, 9, &inOrder},
    {3, 9, &anyOrder},
    {3, 9, &inOrder},
    {2, 150, &backwards},
    {4, 9, &anyOrder},
    {4, 9, &inOrder},
    {3, 99, &backwards},
    {5, 20, &anyOrder},
    {5, 9, &inOrder},
    {6, 20, &anyOrder},
    {6, 9, &inOrder},
    {7, 20, &anyOrder},
    {7, 9, &inOrder},
    {7, 9, &backwards},
}};

QJsonObject makeRound(const Plan &plan, const LevelOrder &order) {
    QStringList items;
    while (items.size() < plan.count) {
        // The same number twice running could pass for one.
        const QString item = QString::number(order.random.range(1, plan.largest + 1));
        if (items.isEmpty() || items.last() != item) items << item;
    }
    // `items` keeps the order in which the numbers are presented, and `values` becomes the order
    // of the answer.
    QStringList values = items;
    if (plan.question == &backwards) std::ranges::reverse(values);
    // Compared as numbers, since as text "10" would come before "9".
    if (plan.question == &anyOrder) std::ranges::sort(values, {}, [](const QString &item) { return item.toInt(); });

    const Question &question = *plan.question;
    // The answer joins the numbers without a separator: 12 and 7 asked for backwards give "712",
    // and 17, 4, 9 in any order give "4917".
    return {{"items", QJsonArray::fromStringList(items)},
            {"no_items", plan.count},
            {"answer", values.join("")},
            {"slot_values", QJsonArray::fromStringList(values)}, // for tests; the application ignores it
            {"option", order.say(question.en, question.tr, question.zh)},
            {"sound", order.media(QString("digit-flash/%1-%2.mp3").arg(question.clip, order.spokenLanguage()))}};
}

QJsonObject makeLevel(const LevelOrder &order) {
    const Plan &plan = plans.at(order.number - 1);
    QJsonArray rounds;
    while (rounds.size() < 24) rounds << makeRound(plan, order);
    // Only the plans for any order get "N"; backwards counts as "A", like the same order. The
    // timing drops from 2 to 1 after level 6.
    return {{"type", plan.question == &anyOrder ? "N" : "A"},
            {"timing", order.number <= 6 ? 2 : 1},
            {"rounds", rounds}};
}

} // namespace

Game digitFlash() {
    return {.codes = {"digit-flash"}, .makeLevel = makeLevel, .levelCount = plans.size()};
}

} // namespace practice
