// target-scroll's levels: colours, shapes, sizes, letters, digits and clusters, in grids that grow. Level 12 has
// 600 cells.

#include "tools/practice-server/game.h"

#include <array>

namespace practice {
namespace {

struct Plan {
    // Chooses the list in itemsOf and is also sent as it stands.
    const char *items;
    const char *presentation;
    int columns;
    int rows;
    // Must not exceed `columns`, because makeLevel writes that many marks into a line of that
    // length.
    int targetsPerLine;
    // Above 1, a cell is a group and the question asks for groups that contain the target.
    int entries = 1; // of a cell
};

constexpr std::array<Plan, 15> plans{{
    {"colour", "single", 10, 8, 1},
    {"shape", "single", 10, 8, 2},
    {"size", "single", 10, 10, 2},
    {"letter", "single", 9, 10, 2},
    {"number", "cluster", 8, 14, 1, 2},
    {"colour", "single", 12, 14, 3},
    {"number", "single", 12, 16, 2},
    {"shape", "mixed", 12, 16, 3},
    {"letter", "cluster", 9, 18, 2, 3},
    {"letter", "single", 15, 12, 3},
    {"size", "single", 12, 16, 3},
    {"letter", "single", 12, 50, 1},
    {"number", "cluster", 9, 24, 2, 4},
    {"number", "mixed", 10, 20, 3},
    {"letter", "cluster", 9, 30, 2, 4},
}};

// A kind of item, and what the question calls it.
struct Item {
    // This is what the grid holds, the same in all languages; only the name is translated.
    QString word;
    QString name;
};

// Makes new items for each level because their names depend on the language of the order.
std::vector<Item> itemsOf(const QString &kind, const LevelOrder &order) {
    if (kind == "colour")
        return {{"red", order.say("red circle", "kırmızı daire", "红色圆形")},
                {"green", order.say("green circle", "yeşil daire", "绿色圆形")},
                {"purple", order.say("purple circle", "mor daire", "紫色圆形")},
                {"yellow", order.say("yellow circle", "sarı daire", "黄色圆形")},
                {"blue", order.say("blue circle", "mavi daire", "蓝色圆形")},
                {"orange", order.say("orange circle", "turuncu daire", "橙色圆形")}};
    if (kind == "shape")
        return {{"diamond", order.say("diamond", "karo", "菱形")},
                {"square", order.say("square", "kare", "正方形")},
                {"circle", order.say("circle", "daire", "圆形")},
                {"heart", order.say("heart", "kalp", "心形")},
                {"star", order.say("star", "yıldız", "星形")}};
    if (kind == "size")
        return {{"big", order.say("big square", "büyük kare", "大方块")},
                {"medium", order.say("middle-sized square", "orta boy kare", "中方块")},
                {"small", order.say("small square", "küçük kare", "小方块")}};

    std::vector<Item> items;
    // A letter or digit is its own word and name. A kind that isn't handled above and isn't
    // "letter" gets the digits.
    for (const QChar sign : QString(kind == "letter" ? "BCDEFGHKNPRT" : "123456789")) items.push_back({sign, sign});
    return items;
}

// The target's name is filled into the first sentence, and the reading direction that follows fits
// the numbering of the targets in makeLevel.
QString questionFor(const Plan &plan, const Item &target, const LevelOrder &order) {
    const QString task =
        plan.entries > 1
            ? order.say("Tap every group with %1 in it.", "İçinde %1 olan her gruba dokun.", "点击每个含有%1的组。")
            : order.say("Tap every %1.", "Şunların hepsine dokun: %1.", "点击每个%1。");
    return task.arg(target.name) + order.say(" Go from left to right, line by line.",
                                             " Soldan sağa, satır satır ilerle.", "从左到右，一行一行地找。");
}

QJsonObject makeLevel(const LevelOrder &order) {
    const Plan &plan = plans.at(order.number - 1);
    // The target is taken off the shuffled list, so what is left can fill the grid without adding
    // a target by chance. This needs a kind with at least two items.
    std::vector<Item> others = itemsOf(plan.items, order);
    order.random.shuffle(others);
    const Item target = others.back();
    others.pop_back();

    QJsonArray grid;
    // Runs on over all lines and so serves both as the number of each target and as the total.
    int targets = 0;
    while (grid.size() < plan.rows) {
        // Marks the first cells and then shuffles the line, which gives exactly targetsPerLine
        // targets in random places: with 10 columns and 2 targets, two of the ten.
        QList<bool> line(plan.columns, false);
        std::fill_n(line.begin(), plan.targetsPerLine, true);
        order.random.shuffle(line);

        QJsonArray row;
        for (const bool isTarget : line) {
            QJsonArray entries;
            while (entries.size() < plan.entries) entries << order.random.pick(others).word;
            // The cell is already full of other items, and one of them is replaced. A group so has
            // the target exactly once, at a random place; with a single entry the index can only
            // be 0.
            if (isTarget) entries[order.random.range(0, plan.entries)] = target.word;
            // Targets are numbered from 1 in reading order, line by line, and other cells have 0.
            row << QJsonObject{{"item", entries},
                               {"answer", isTarget ? "true" : "false"},
                               {"answer_text", isTarget ? target.word : ""},
                               {"number", isTarget ? ++targets : 0}};
        }
        grid << row;
    }
    // The total equals rows times targets per line, for example 50 in level 12 with its 50 rows of
    // one target.
    return {{"target_items", plan.items},
            {"item_presentation", plan.presentation},
            {"question", questionFor(plan, target, order)},
            {"no_answers", targets},
            {"answers_per_line", plan.targetsPerLine},
            {"grid", grid}};
}

} // namespace

// Six minutes give the level before the midway test as long as the one after it.
Game targetScroll() {
    return {.codes = {"target-scroll"}, .makeLevel = makeLevel, .levelCount = plans.size(), .sessionTime = 360};
}

} // namespace practice
