// The levels of the three arithmetic games: larger grids, larger numbers and more round types as they go.

#include "tools/practice-server/game.h"

#include <array>
#include <numeric>

namespace practice {
namespace {

// The round types of each level.
constexpr std::array plans{"AB",  "BC",   "AD",   "CB",   "DB",   "ABC",  "BCD", "ABD",
                           "CDB", "ABCD", "BADC", "CBDA", "DCBA", "ABCD", "BDCA"};
// Points that one round type pays. make() sends it with each round and passes() multiplies it by
// the number of types in the level's plan, so both must use this one value.
constexpr int bonus = 20;

enum class Operation { Plus, Minus, Times };

struct Cell {
    QString label;
    int number;
};
using Cells = std::vector<Cell>;

Cell given(int number) {
    return {QString::number(number), number};
}

// Makes the round types of one level.
class RoundMaker {
public:
    explicit RoundMaker(const LevelOrder &ordered) : order(ordered) {}

    QJsonObject make(QChar type) {
        // Any letter but A, B and C gives problems, so a new letter in the plans needs its own
        // case here.
        QJsonObject round = type == 'A' ? sequences() : type == 'B' ? pairs() : type == 'C' ? table() : problems();
        round["type"] = QString(type);
        round["bonus_point"] = bonus;
        return round;
    }

private:
    // "position_x" is the row and "position_y" the column: index 7 in a grid of 5 columns gives x
    // 1 and y 2.
    static QJsonObject placeOf(int index, int columns) {
        return {{"position_x", QString::number(index / columns)}, {"position_y", QString::number(index % columns)}};
    }

    static QJsonObject roundOf(const Cells &cells, int columns, int answers, const QString &instruction) {
        QJsonArray rows;
        QJsonArray row;
        for (int index = 0; index < std::ssize(cells); ++index) {
            QJsonObject square = placeOf(index, columns);
            square["label"] = cells[index].label;
            square["number"] = QString::number(cells[index].number);
            row << square;
            // The exchange stores the full row and leaves an empty one for the next. Cells after
            // the last full row would be dropped, so callers must pass a multiple of `columns`.
            if (row.size() == columns) rows.append(std::exchange(row, {}));
        }
        return {{"squares", rows}, {"num_answers", answers}, {"instruction", instruction}};
    }

    // The `count` consecutive numbers from `from` on, each once, in random order. Callers take a
    // prefix of it to get distinct values.
    std::vector<int> shuffled(int from, int count) {
        std::vector<int> values(count);
        std::iota(values.begin(), values.end(), from);
        random.shuffle(values);
        return values;
    }

    // Empties `count` of the `length` cells from `first` on.
    void makeGaps(Cells &cells, int first, int length, int count) {
        const std::vector<int> places = shuffled(first, length);
        // Only the label goes. The number stays, and roundOf() still sends it as the square's
        // answer.
        for (int gap = 0; gap < count; ++gap) cells[places[gap]].label.clear();
    }

    QString sign() const { return operation == Operation::Plus ? "+" : operation == Operation::Minus ? "−" : "×"; }
    int resultOf(int a, int b) const {
        return operation == Operation::Plus ? a + b : operation == Operation::Minus ? a - b : a * b;
    }

    // Grows with the stage from 2 rows of 5 squares with one gap each to 4 rows of 6 with two gaps
    // each. Each row draws its own step and start.
    QJsonObject sequences() {
        const int rows = 2 + stage;
        const int columns = 5 + stage / 2;
        const int gaps = stage == 0 ? 1 : 2;
        Cells cells;
        for (int row = 0; row < rows; ++row) {
            const int step = random.range(operation == Operation::Times ? 2 : 1, 4 + 3 * stage);
            // For times the row starts at its step, which makes it a piece of the multiplication
            // table: step 3 gives 3, 6, 9, 12, 15.
            const int least = operation == Operation::Times ? step : random.range(1, largest);
            for (int column = 0; column < columns; ++column)
                cells.push_back(
                    given(least + step * (operation == Operation::Minus ? columns - 1 - column : column)));
            makeGaps(cells, row * columns, columns, gaps);
        }
        return roundOf(cells, columns, rows * gaps,
                       order.say("Each row counts in equal steps. Fill in the empty squares.",
                                 "Her satır eşit adımlarla sayıyor. Boş kareleri doldur.",
                                 "每一行都按相同的间隔数数。请填写空格。"));
    }

    QJsonObject table() {
        const int size = 3 + stage;
        const int gaps = stage == 0 ? 1 : 2;
        // The pools are larger than `size`, so no heading repeats. For minus the numbers at the
        // left start just above the largest top: at stage 0 the tops come from 1 to 5 and the
        // lefts from 6 to 9, so the smallest difference is 1.
        const std::vector<int> tops = shuffled(1, 5 + 2 * stage);
        // No difference may be negative: the keypad has no minus sign.
        const std::vector<int> lefts = shuffled(operation == Operation::Minus ? 6 + 2 * stage : 2, 4 + 2 * stage);
        // The corner takes up a square of its own, which is why the grid has size + 1 columns.
        Cells cells{{sign(), 0}};
        for (int column = 0; column < size; ++column) cells.push_back(given(tops[column]));
        for (int row = 0; row < size; ++row) {
            cells.push_back(given(lefts[row]));
            for (int column = 0; column < size; ++column)
                cells.push_back(given(resultOf(lefts[row], tops[column])));
            // The row's results are the last `size` cells at this point, so the gaps can't fall on
            // the number at the left.
            makeGaps(cells, static_cast<int>(cells.size()) - size, size, gaps);
        }
        return roundOf(cells, size + 1, size * gaps,
                       order
                           .say("Fill in the yellow squares: the number at the left %1 the number at the top.",
                                "Sarı kareleri doldur: soldaki sayı %1 üstteki sayı.",
                                "请填写黄色方格：左边的数 %1 上面的数。")
                           .arg(sign()));
    }

    Cell problem() {
        const int top = operation == Operation::Times ? 6 + 2 * stage : largest;
        const int b = random.range(2, top);
        // For minus, b is added to the drawn number, which then is the result and can't be
        // negative.
        const int a = random.range(2, top) + (operation == Operation::Minus ? b : 0);
        // Some times problems are turned into divisions. Dividing the product keeps the result
        // whole: 7 and 4 become 28 ÷ 4, with the answer 7.
        if (operation == Operation::Times && random.range(0, 2) == 1)
            return {QString("%1 ÷ %2").arg(a * b).arg(b), a};
        return {QString("%1 %2 %3").arg(a).arg(sign()).arg(b), resultOf(a, b)};
    }

    QJsonObject problems() {
        const int columns = stage == 0 ? 2 : 3;
        // The stages have 4, 6 and 9 problems.
        const int count = columns * (2 + stage / 2);
        Cells cells;
        QJsonArray numbers;
        // The loop fills the cells in grid order while `index` runs through the places in random
        // order. So "numbers" names every square once, but its entries don't belong to the problem
        // made in the same pass.
        for (const int index : shuffled(0, count)) {
            cells.push_back(problem());
            numbers << placeOf(index, columns);
        }
        QJsonObject round =
            roundOf(cells, columns, count,
                    order.say("When a problem appears, tap it and give the answer.",
                              "Bir işlem belirince ona dokun ve sonucu yaz.", "题目出现后，点击它并输入答案。"));
        round["numbers"] = numbers;
        return round;
    }

    // Whichever right pairs the student picks, the rest of the grid can be cleared.
    QJsonObject pairs() {
        return operation == Operation::Plus ? sums() : operation == Operation::Minus ? differences() : products();
    }

    // The common end of the three kinds of pairs. `key` is the field in which the round states its
    // targets, and it differs with the operation, as does the form of `targets`.
    QJsonObject pairRound(std::vector<int> values, const QString &instruction, const char *key,
                          const QJsonValue &targets) {
        // The callers append the two numbers of a pair side by side, so without this the partners
        // would be neighbours.
        random.shuffle(values);
        Cells cells;
        for (const int value : values) cells.push_back(given(value));
        // 6 cells in 3 columns, then 8 or 12 in 4: each grid has full rows, as roundOf() needs.
        QJsonObject round = roundOf(cells, stage == 0 ? 3 : 4, pairCount, instruction);
        round[key] = targets;
        return round;
    }

    // All pairs share one sum, so a number's partner can only be the sum less that number. Taking
    // any right pair therefore leaves numbers that still pair up.
    QJsonObject sums() {
        const int sum = random.range(largest, largest + 5);
        std::vector<int> values;
        for (int pair = 0; pair < pairCount; ++pair) {
            const int part = random.range(1, sum);
            values.insert(values.end(), {part, sum - part});
        }
        const QString words = order.say("Tap two numbers that add up to %1.", "Toplamı %1 olan iki sayıya dokun.",
                                        "请点击和为 %1 的两个数。");
        return pairRound(values, words.arg(sum), "main_number", sum);
    }

    // Counts each pair of squares once, whichever is first. A sum of -5 counts as making 5 too.
    static int waysToMake(int target, const std::vector<int> &values) {
        int ways = 0;
        for (size_t first = 0; first < values.size(); ++first)
            for (size_t second = 0; second < first; ++second)
                ways += qAbs(values[first] + values[second]) == target;
        return ways;
    }

    // Built from the last target to the first, so that only one pair of those still there makes each.
    QJsonObject differences() {
        std::vector<int> values;
        QStringList targets;
        // The range widens by one after every 20 tries, so the search isn't stuck when small
        // numbers leave no unambiguous pair.
        for (int tries = 0; targets.size() < pairCount; ++tries) {
            const int top = largest + tries / 20;
            const int taken = random.range(1, top);
            const int target = random.range(1, top);
            // The difference is stored as a sum with a negative number: target 5 and taken 4 give
            // the squares 9 and -4.
            values.insert(values.end(), {taken + target, -taken});
            // The new target is checked against its own pair and those added before, which are
            // just the ones still there when its turn comes.
            if (waysToMake(target, values) == 1)
                targets.prepend(QString::number(target));
            else
                values.resize(values.size() - 2);
        }
        const QString words =
            order.say("Tap two numbers that make each result, in this order: %1",
                      "Sırayla bu sonuçları veren iki sayıya dokun: %1", "请按顺序点击得数如下的两个数：%1");
        return pairRound(values, words.arg(targets.join(", ")), "answers", QJsonArray::fromStringList(targets));
    }

    // The two products share no factor, so a square fits only one of them.
    QJsonObject products() {
        // One pair of products for each stage, so a fourth stage would need another entry.
        constexpr std::array<std::array<int, 2>, 3> byStage{{{12, 25}, {24, 35}, {36, 55}}};
        const auto [first, second] = byStage.at(stage);
        std::vector<int> values;
        while (std::ssize(values) < 2 * pairCount) {
            // Every third pair makes the second product, so even the 3 pairs of the first stage
            // include both.
            const int product = values.size() % 6 == 4 ? second : first;
            const int factor = random.range(2, product);
            // Numbers that don't divide the product are drawn again. For 12, a 5 is refused and a
            // 3 gives 3 and 4.
            if (product % factor == 0) values.insert(values.end(), {factor, product / factor});
        }
        const QString words =
            order.say("Tap two numbers whose product is %1 or %2.", "Çarpımı %1 ya da %2 olan iki sayıya dokun.",
                      "请点击积为 %1 或 %2 的两个数。");
        return pairRound(values, words.arg(first).arg(second), "arr_main_numbers",
                         QJsonArray{QString::number(first), QString::number(second)});
    }

    // Members are initialised in the order they stand in, and the later ones are derived from the
    // earlier, so this order matters. The LevelOrder must outlive the maker.
    const LevelOrder &order;
    Random &random = order.random;
    const Operation operation = order.code == "arith-plus"    ? Operation::Plus
                                : order.code == "arith-minus" ? Operation::Minus
                                                              : Operation::Times;
    // Levels 1 to 5 are stage 0, 6 to 10 stage 1 and 11 to 15 stage 2.
    const int stage = (order.number - 1) / 5;
    const int largest = 5 + order.number;
    // 3, 4 and 6 pairs for the three stages.
    const int pairCount = stage == 0 ? 3 : 2 + 2 * stage;
};

QJsonObject makeLevel(const LevelOrder &order) {
    RoundMaker maker(order);
    QJsonArray data;
    for (const QChar type : QString(plans.at(order.number - 1))) data << maker.make(type);
    return {{"round_duration", 80 + 5 * order.number}, {"data", data}};
}

// A level is won when every round type has paid its bonus: that is what the score holds beyond its answers.
bool passes(const Received &result) {
    // A result names its level as 1000 plus the number. Text that is no number reads as 0 and ends
    // up below 1, which the range check refuses before the plan is looked up.
    const qint64 number = result.value("course_level_id").toInt() - 1000LL;
    const qint64 answers = result.value("correct_answers").toInt();
    if (number < 1 || number > std::ssize(plans) || answers <= 0) return false;
    // Each answer is worth 10 points. Level 1 has the plan "AB", so 7 answers need a score of at
    // least 70 + 2 * 20 = 110.
    return result.value("score").toInt() - 10 * answers >= bonus * QByteArrayView(plans.at(number - 1)).size();
}

} // namespace

Game arithmetic() {
    Game game{.codes = {"arith-plus", "arith-minus", "arith-times"},
              .makeLevel = makeLevel,
              .levelCount = plans.size(),
              .sessionTime = 600,
              .passes = passes};
    // These follow the default fields, and having no "?" they must be in the form.
    game.levelFields << "correct_answers"
                     << "new_instruction";
    return game;
}

} // namespace practice
