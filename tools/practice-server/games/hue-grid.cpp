// hue-grid's levels: patterns to copy, mirror, put together or continue, on more and larger grids as they go.

#include "tools/practice-server/game.h"

#include <QRegularExpression>

#include <array>
#include <numeric>

namespace practice {
namespace {

// The round types: "E1" copies, "M" mirrors, "U" and "E2" put together, and "G31" to "G33" continue a row.
struct Plan {
    // The first letter chooses how a puzzle is made: G goes to makeRows, M mirrors the solution,
    // and the others keep the plain union of their patterns.
    const char *type;
    // For the G types this has to be 6, since makeRows blanks a grid at index 3, 4 or 5; otherwise
    // it is how many patterns share the coloured cells.
    int grids;
    int rows;
    int columns;
    // Takes that many names from the front of the list in scatter, so it can't exceed the 4 there.
    int colours;
    int lines;
};

// Level n uses entry n - 1, and the size of the table is the level count, so a new row is a new
// level.
constexpr std::array<Plan, 15> plans{{
    {"E1", 1, 2, 2, 1, 1},
    {"E2", 1, 3, 3, 2, 0},
    {"M", 1, 2, 3, 2, 1},
    {"U", 2, 3, 3, 2, 1},
    {"E2", 3, 3, 3, 3, 1},
    {"G31", 6, 3, 3, 2, 1},
    {"U", 3, 4, 4, 3, 0},
    {"G32", 6, 3, 3, 3, 0},
    {"M", 1, 5, 5, 3, 1},
    {"U", 4, 4, 4, 4, 1},
    {"G33", 6, 4, 4, 4, 1},
    {"E2", 1, 7, 7, 4, 1},
    {"U", 5, 4, 4, 4, 1},
    {"M", 1, 7, 7, 4, 0},
    {"U", 2, 7, 7, 4, 1},
}};

// The colours of a grid's cells, row by row.
using Pattern = QStringList;

// The solution has the same row-by-row layout as the shown grids, and an empty string is a cell
// without colour.
struct Puzzle {
    std::vector<Pattern> shown;
    Pattern solution;
};

// Spreads coloured cells over some patterns, so that no two of them colour the same cell.
Puzzle scatter(const Plan &plan, int patterns, Random &random) {
    static const QStringList colours{"blue", "red", "yellow", "green"};
    // All cells start as empty strings, which makeRound later takes as uncoloured.
    const Pattern blank(plan.rows * plan.columns);
    // Shuffling the cell indexes and reading them from the front gives distinct cells without any
    // redrawing.
    std::vector<int> cells(blank.size());
    std::iota(cells.begin(), cells.end(), 0);
    random.shuffle(cells);

    Puzzle puzzle{std::vector(patterns, blank), blank};
    // With 4 columns and 3 patterns this colours 6 cells, dealt out in turn so that each pattern
    // gets 2. The count must stay within rows * columns, the length of cells.
    for (int count = 0; count < plan.columns + patterns - 1; ++count) {
        const int cell = cells[count];
        // The same colour goes into one pattern and into the solution, which so becomes the union
        // of all patterns.
        puzzle.solution[cell] = puzzle.shown[count % patterns][cell] = colours[random.range(0, plan.colours)];
    }
    return puzzle;
}

// Works on its own copy and hands each row to `change` as a pair of iterators. The pattern's size
// must be a multiple of `columns`, or the loop would step past the end without meeting it.
template <class Change> Pattern withEachRow(Pattern pattern, int columns, Change change) {
    for (auto row = pattern.begin(); row != pattern.end(); row += columns) change(row, row + columns);
    return pattern;
}

// Two rows of three grids, each a step further to the right than the one before; one of the lower row is left out.
Puzzle makeRows(const Plan &plan, Random &random) {
    // The last cell wraps round to the front: blue, empty, red becomes red, blue, empty.
    const auto stepRight = [](auto first, auto end) { std::rotate(first, end - 1, end); };
    Puzzle puzzle;
    // Grids 0 and 3 begin a row with a fresh pattern; each other grid is the one before it,
    // shifted once.
    for (int grid = 0; grid < plan.grids; ++grid)
        puzzle.shown.push_back(grid % 3 == 0 ? scatter(plan, 1, random).solution
                                             : withEachRow(puzzle.shown.back(), plan.columns, stepRight));
    // The lower row is grids 3 to 5, so G31 leaves out its last grid, G32 its first and G33 its
    // middle one. This waits until all grids exist, because later ones are derived from earlier
    // ones and push_back could invalidate the reference.
    Pattern &missing = puzzle.shown[QMap<QString, int>{{"G31", 5}, {"G32", 3}, {"G33", 4}}.value(plan.type)];
    // The copy has to be taken before the grid is blanked. The fill keeps the grid's size, which
    // makeRound relies on when it indexes the cells.
    puzzle.solution = missing;
    missing.fill({});
    return puzzle;
}

Puzzle makePuzzle(const Plan &plan, Random &random) {
    if (plan.type[0] == 'G') return makeRows(plan, random);
    Puzzle puzzle = scatter(plan, plan.grids, random);
    // Reversing within each row swaps left and right and leaves the rows in place: blue, empty,
    // empty becomes empty, empty, blue.
    if (plan.type[0] == 'M') puzzle.solution = withEachRow(puzzle.solution, plan.columns, std::ranges::reverse);
    return puzzle;
}

QJsonObject makeRound(const Plan &plan, Random &random) {
    const Puzzle puzzle = makePuzzle(plan, random);
    QJsonArray grids;
    for (const Pattern &pattern : puzzle.shown) {
        QJsonArray rows;
        // Here x counts the rows and y the columns, both from 0, as in the level's own "x" and
        // "y".
        for (int x = 0; x < plan.rows; ++x) {
            QJsonArray row;
            for (int y = 0; y < plan.columns; ++y)
                row << QJsonObject{{"x", x}, {"y", y}, {"colour", pattern[x * plan.columns + y]}};
            rows << row;
        }
        grids << rows;
    }
    QJsonArray answers;
    // Only coloured cells become answers, written as row, column and colour: cell 5 of a grid with
    // 4 columns gives "11" and its colour. The two numbers have no separator, which stays
    // unambiguous while grids have at most 10 rows and columns.
    for (int cell = 0; cell < puzzle.solution.size(); ++cell)
        if (!puzzle.solution[cell].isEmpty())
            answers << QString("%1%2").arg(cell / plan.columns).arg(cell % plan.columns) + puzzle.solution[cell];
    return {{"type", plan.type}, {"grids", grids}, {"answers", answers}};
}

// The name of a type's clip.
QString taskOf(const QString &type) {
    // E1, E2 and U all end up as "collect". Both the written instruction and the clip are chosen
    // by this name, so they stay in step.
    return type.startsWith('G') ? "continue" : type == "M" ? "mirror" : "collect";
}

QString instructionOf(const QString &task, const LevelOrder &order) {
    if (task == "continue")
        return order.say("The colours move one step to the right each time. Colour the empty grid.",
                         "Renkler her seferinde bir adım sağa kayıyor. Boş ızgarayı boya.",
                         "颜色每次向右移动一格。请给空白的方格涂色。");
    if (task == "mirror")
        return order.say("Colour the empty grid like a mirror image of the pattern.",
                         "Boş ızgarayı desenin aynadaki görüntüsü gibi boya.", "请把空白的方格涂成图案的镜像。");
    return order.say("Copy every coloured cell into the empty grid. Tap again for another colour.",
                     "Bütün renkli kareleri boş ızgaraya kopyala. Başka bir renk için yeniden dokun.",
                     "请把所有颜色涂到空白的方格里。再点一次可以换颜色。");
}

QJsonObject makeLevel(const LevelOrder &order) {
    // Level numbers start at 1; at() throws for a number outside the table.
    const Plan &plan = plans.at(order.number - 1);
    QJsonArray rounds;
    while (rounds.size() < 12) rounds << makeRound(plan, order.random);
    return {{"x", plan.rows},
            {"y", plan.columns},
            {"colours", plan.colours},
            {"grid_lines", plan.lines},
            {"instruction", instructionOf(taskOf(plan.type), order)},
            {"rounds", rounds}};
}

std::optional<QByteArray> instructionSound(const QString &path) {
    // The first group is the language and the second the round type, so a path for "tr" and type
    // "U" leads to hue-grid/collect-tr.mp3.
    static const QRegularExpression address("^/uploads/game/es/([a-z-]+)/type_(\\w+)\\.mp3$");
    const QRegularExpressionMatch match = address.match(path);
    if (!match.hasMatch()) return std::nullopt;
    // The %1 stays open here so that the same name can be filled in with the asked language and
    // then with English.
    const QString clip = "hue-grid/" + taskOf(match.captured(2)) + "-%1.mp3";
    const std::optional<QByteArray> own = mediaFile(clip.arg(match.captured(1)));
    // A language without its own clip gets the English one; if that is missing too, the result is
    // empty.
    return own ? own : mediaFile(clip.arg("en"));
}

} // namespace

Game hueGrid() {
    return {.codes = {"hue-grid"}, .makeLevel = makeLevel, .levelCount = plans.size(), .file = instructionSound};
}

} // namespace practice
