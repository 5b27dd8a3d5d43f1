/*
 * Translates symbol-shift's level data into symbols, marks, clip names and cell sizes, and finds
 * the rounds that cannot be played. Taps are told apart by answerText, and the level's answers are
 * compared with them as plain text, so both must keep the same form. faultOfRound builds on this:
 * it lets through only rounds whose whole answer can be tapped on the grids that take taps.
 */
#include "games/memory/symbol-shift/rules.h"

#include "games/cycle/playable_rounds.h"
#include "shell/phrase.h"

#include <span>

namespace symbol_shift {
namespace {

constexpr size_t symbolCount = 3;
constexpr size_t mostCells = 400;

size_t cellCount(const APIServer::DataRoundsDP &step) {
    size_t count = 0;
    for (const auto &row : step.squares) count += row.size();
    return count;
}

// Cells with the same answer text count as one tap.
size_t possibleTaps(const APIServer::DataRoundsDP &step) {
    QSet<QString> texts;
    for (const auto &row : step.squares)
        for (const APIServer::DatasquaresDP &cell : row) texts << answerText(cell);
    return texts.size();
}

} // namespace

// The first "true" among the first three shapes wins, so "false", "true" gives Cross. A shorter
// list is fine, and later entries are ignored.
Symbol symbolOf(const APIServer::DatasquaresDP &cell) {
    for (size_t entry = 0; entry < std::min(cell.shapes.size(), symbolCount); ++entry)
        if (cell.shapes[entry] == "true") return static_cast<Symbol>(entry);
    return Symbol::None;
}

Symbol markOf(size_t earlierTaps, size_t steps) {
    if (steps > 1) return Symbol::Tick;
    // In a round of one step the taps show tick, cross, circle and then nothing, though a fourth
    // tap can still count as part of the answer.
    return earlierTaps < symbolCount ? static_cast<Symbol>(earlierTaps) : Symbol::None;
}

QString answerText(const APIServer::DatasquaresDP &cell) {
    return QString::number(cell.position_y) + QString::number(cell.position_x);
}

int cellSide(size_t rows) {
    if (rows == 2 || rows == 3) return 90;
    // All other counts, a single row included, get the smallest cells.
    return rows >= 4 && rows <= 6 ? 45 : 35;
}

QString soundInstruction(const QString &strAudio) {
    static const QHash<QString, QString> clips{
        {"tick", "clipTick"}, {"circle", "clipCircle"}, {"cross", "clipCross"},     {"1", "clipOne"},
        {"2", "clipTwo"},     {"3", "clipThree"},       {"4", "clipFour"},          {"5", "clipFive"},
        {"6", "clipSix"},     {"7", "clipSeven"},       {"squares", "clipSquares"}, {"square", "clipSquare"},
        {"down", "clipDown"}, {"up", "clipUp"},         {"left", "clipLeft"},       {"right", "clipRight"},
        {"and", "clipAnd"}};
    // Keys are matched in lower case, so "Tick" finds clipTick.
    return "symbol-shift/" + clips.value(strAudio.toLower(), "clipMoveThe");
}

QString faultOfRound(const std::vector<APIServer::DataRoundsDP> &steps) {
    size_t expected = 0;
    QSet<QString> named;
    for (const APIServer::DataRoundsDP &step : steps) {
        const size_t cells = cellCount(step);
        if (cells == 0 || cells > mostCells) return QString("a grid has %1 cells").arg(cells);
        // Summed over the steps because they are answered together, which also makes a cell named
        // by two different steps a repeat.
        expected += step.answer.size();
        for (const QString &cell : step.answer) named << cell;
    }
    if (expected == 0) return "a round has no answer";
    // A cell is taken once however often it is tapped, so such an answer could never be given.
    if (std::cmp_less(named.size(), expected)) return "a round's answer names a cell twice";
    // The answer is given on the last step's grid, or after Clear on the first step's.
    if (expected > std::min(possibleTaps(steps.front()), possibleTaps(steps.back())))
        return "a round's answer has more cells than its grid";
    return {};
}

QString faultOf(const APIServer::DataLevelDP &level) {
    // Also keeps subspan below within the list, as it may not start past the end.
    if (level.rounds.size() <= firstRound) return "it has no rounds to play";
    if (level.time_of_positions <= 0) return "its symbols have no time to show";
    return faultOfEveryRound(std::span(level.rounds).subspan(firstRound), faultOfRound);
}

} // namespace symbol_shift
