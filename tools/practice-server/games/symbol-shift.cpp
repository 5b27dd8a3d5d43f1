// symbol-shift's levels: larger grids, more symbols, more steps and moves round a corner as they go.

#include "tools/practice-server/game.h"

#include <QPoint>

#include <array>

namespace practice {
namespace {

struct Plan {
    // Answers write each coordinate without a separator, so a side above 9 would make them
    // ambiguous.
    int side;
    // At most 3, the size of `symbols`; makeStep takes them from the front of that list.
    int symbols; // in each step
    int steps;
    // drawMove would search for ever with a value other than 1 or 2, as a move can differ in no
    // more than two directions and one that stays in place has none.
    int legs; // of each move: one, or one across and one up or down
};

constexpr std::array<Plan, 15> plans{{
    {2, 1, 1, 1},
    {3, 1, 1, 1},
    {3, 2, 1, 1},
    {3, 1, 2, 1},
    {4, 1, 1, 2},
    {4, 2, 1, 1},
    {4, 3, 1, 1},
    {4, 1, 3, 1},
    {5, 2, 1, 2},
    {5, 1, 2, 2},
    {6, 3, 1, 1},
    {6, 1, 4, 1},
    {7, 2, 1, 2},
    {7, 1, 3, 2},
    {8, 3, 1, 2},
}};

struct Word {
    // Gives the word in the language of the order, while `en` is also sent as a key whatever the
    // language.
    QString in(const LevelOrder &order) const { return order.say(en, tr, zh); }

    const char *en; // also its key
    const char *tr;
    const char *zh;
};

// The order is fixed by the "shapes" lists in makeSquares, where the position tells which symbol
// is meant.
constexpr std::array<Word, 3> symbols{
    {{"tick", "Onay işaretini", "勾号"}, {"cross", "Çarpıyı", "交叉"}, {"circle", "Daireyi", "圆圈"}}};
constexpr Word left{"left", "sola", "左"};
constexpr Word right{"right", "sağa", "右"};
constexpr Word up{"up", "yukarı", "上"};
constexpr Word down{"down", "aşağı", "下"};

// Cells count from 1, with y downward.
struct Move {
    QPoint from;
    QPoint to;
};

// No two symbols of a step start in one cell, and no two of a round end in one, which could not be tapped twice.
Move drawMove(const Plan &plan, const QList<QPoint> &starts, const QList<QPoint> &ends, Random &random) {
    const auto drawCell = [&] { return QPoint{random.range(1, plan.side + 1), random.range(1, plan.side + 1)}; };
    // Draws both cells anew until the move fits. This ends only if a fitting move is still free,
    // so a plan needs clearly more cells than the moves of a whole round.
    for (;;) {
        const Move move{drawCell(), drawCell()};
        // Counts the directions in which the cells differ: from (2, 3) to (5, 3) is 1 leg, to (5,
        // 1) is 2.
        const int legs = int{move.from.x() != move.to.x()} + int{move.from.y() != move.to.y()};
        if (legs == plan.legs && !starts.contains(move.from) && !ends.contains(move.to)) return move;
    }
}

// Gives the move as a sentence, and adds its word keys to `keys`.
QString describe(const Word &symbol, const Move &move, const LevelOrder &order, QStringList &keys) {
    keys << "moveThe" << symbol.en;
    QStringList legs;
    // A negative distance takes the first word and a positive one the second. A distance of 0 adds
    // neither text nor keys, so a straight move has no "and".
    const auto addLeg = [&](int distance, const Word &back, const Word &forth) {
        if (distance == 0) return;
        const Word &direction = distance < 0 ? back : forth;
        const QString count = QString::number(qAbs(distance));
        const QString unit = count == "1" ? "square" : "squares";
        if (!legs.isEmpty()) keys << "and";
        keys << count << unit << direction.en;
        // The numbered places let each language set its own order; the Chinese text puts the
        // direction before the count.
        legs << order.say("%1 " + unit + " %2", "%1 kare %2", "向%2移%1格").arg(count, direction.in(order));
    };
    // Across comes first, then up or down. From (2, 3) to (5, 1) gives 3 and -2, thus "3 squares
    // right and 2 squares up", since y grows downward.
    addLeg(move.to.x() - move.from.x(), left, right);
    addLeg(move.to.y() - move.from.y(), up, down);
    return order.say("Move the %1 %2.", "%1 %2 taşı.", "把%1%2。")
        .arg(symbol.in(order), legs.join(order.say(" and ", " ve ", "，再")));
}

QJsonArray makeSquares(int side, const QList<QPoint> &starts) {
    QJsonArray rows;
    for (int y = 1; y <= side; ++y) {
        QJsonArray row;
        for (int x = 1; x <= side; ++x) {
            QJsonArray shapes;
            // Each cell lists all three symbols, even those the step doesn't use. For those,
            // value() returns the default point (0, 0), which matches no cell because cells count
            // from 1.
            for (int symbol = 0; symbol < std::ssize(symbols); ++symbol)
                shapes << (starts.value(symbol) == QPoint(x, y) ? "true" : "false");
            row << QJsonObject{{"position_y", y}, {"position_x", x}, {"shapes", shapes}};
        }
        rows << row;
    }
    return rows;
}

// `ends` belongs to the round and grows with each step, while the starts are new in each step.
// Only the starts are drawn into the squares; the ends are sent as the answer.
QJsonObject makeStep(const Plan &plan, const LevelOrder &order, QList<QPoint> &ends) {
    QList<QPoint> starts;
    QStringList sentences;
    QStringList keys;
    QJsonArray answer;
    for (int symbol = 0; symbol < plan.symbols; ++symbol) {
        const Move move = drawMove(plan, starts, ends, order.random);
        starts << move.from;
        ends << move.to;
        sentences << describe(symbols.at(symbol), move, order, keys);
        // The row comes before the column: a move to x = 5, y = 1 gives "15".
        answer << QString::number(move.to.y()) + QString::number(move.to.x());
    }
    return {{"instruction", sentences.join(' ')},
            {"new_instruction", QJsonArray::fromStringList(keys)},
            {"answer", answer},
            {"squares", makeSquares(plan.side, starts)}};
}

QJsonObject makeLevel(const LevelOrder &order) {
    const Plan &plan = plans.at(order.number - 1);
    QJsonArray rounds;
    while (rounds.size() < 17) {
        // Declared inside the loop so that each round may use all cells as ends again.
        QList<QPoint> ends;
        QJsonArray steps;
        while (steps.size() < plan.steps) steps << makeStep(plan, order, ends);
        rounds << steps;
    }
    return {{"shapes", plan.symbols},
            {"time_of_positions", 2 + plan.symbols},
            {"time_of_instructions", 2},
            {"rounds", rounds}};
}

} // namespace

Game symbolShift() {
    Game game{.codes = {"symbol-shift"}, .makeLevel = makeLevel, .levelCount = plans.size()};
    game.levelFields << "new_instruction";
    return game;
}

} // namespace practice
