/*
 * Settles what each view of a round shows, which views take taps, how a tap recolours a cell and
 * whether the answer is right, all without drawing. faultOf has to pass a level before the rest is
 * used, since contentOf hands out grid 0 without looking whether there is one. The coloured cells
 * live in the caller's Entries, which advanceColour edits and checkanwserArray compares with the
 * round's answers.
 */
#include "games/memory/hue-grid/rules.h"

namespace hue_grid {
namespace {

using APIServer::DataLevelES;
using APIServer::DataRoundES;

constexpr size_t mostCells = 400;
constexpr std::array cycle{"blue", "red", "yellow", "green"};
constexpr std::array<std::pair<const char *, Place>, 3> tappedAmongSix{
    {{"G31", Grid6}, {"G32", Grid4}, {"G33", Grid5}}};

} // namespace

QString faultOf(const DataLevelES &level) {
    if (level.rounds.empty()) return "it has no rounds";
    if (level.y < 1) return "its rows have no cells";
    for (const DataRoundES &round : level.rounds) {
        if (round.grids.empty() || round.grids.size() > PlaceCount)
            return QString("a round has %1 grids").arg(round.grids.size());
        for (const DataRoundES::Rows &grid : round.grids) {
            size_t cells = 0;
            for (const auto &row : grid) cells += row.size();
            // Cells are counted over the whole grid, so rows may differ in length.
            if (cells == 0 || cells > mostCells) return QString("a grid has %1 cells").arg(cells);
        }
    }
    return {};
}

bool isSmallE2(const DataLevelES &level, const DataRoundES &round) {
    return round.type == "E2" && level.x <= 6 && level.y <= 6;
}

std::optional<Content> contentOf(Place view, const DataLevelES &level, const DataRoundES &round) {
    const auto own = static_cast<size_t>(view);
    if (own < round.grids.size()) return Content{own, view == Grid1 && isSmallE2(level, round)};
    // With three grids the first three views show them, Grid4 and Grid5 are hidden, and Grid6
    // repeats grid 0. With six, Grid6 has already returned its own grid above.
    if (view == Grid6) return Content{0, !isSmallE2(level, round)};
    return std::nullopt;
}

TapFlags tapFlagsFor(const DataLevelES &level, const DataRoundES &round, TapFlags before) {
    TapFlags takes = before;
    if (round.grids.size() < PlaceCount) {
        // Only the blank view: a tap on the pattern would paint over it and change the answer unseen.
        takes[Grid1] = isSmallE2(level, round);
        takes[Grid6] = !takes[Grid1];
        // With fewer than four grids these two views are hidden, so their old flags can stay.
        if (round.grids.size() >= 4) takes[Grid4] = takes[Grid5] = false;
        return takes;
    }
    takes[Grid1] = false;
    // A six-grid round of another type keeps the flags of Grid4 to Grid6 from the round before.
    for (const auto &[type, tapped] : tappedAmongSix)
        if (round.type == type)
            for (const Place view : {Grid4, Grid5, Grid6}) takes[view] = view == tapped;
    return takes;
}

QString shownColour(const QString &colour) {
    return colour.isEmpty() || std::ranges::count(cycle, colour) > 0 ? colour : "red";
}

// With two colours an uncoloured cell turns blue, then red, and the third tap removes its entry
// and returns an empty string. The entry is erased and appended again, so the order of entries
// changes.
QString advanceColour(Entries &entries, Cell cell, int colours) {
    int next = 0;
    if (const auto entry = std::ranges::find(entries, cell, &Entry::cell); entry != entries.end()) {
        for (int index = 0; index < std::ssize(cycle); ++index)
            if (entry->colour == cycle[index]) next = index + 1;
        entries.erase(entry);
    }
    // The clamp keeps next inside cycle even if the level asks for more colours than there are,
    // and leaves at least one.
    if (next >= std::clamp<int>(colours, 1, cycle.size())) return {};
    entries.push_back({cell, cycle[next]});
    return cycle[next];
}

QString answerText(const Entry &entry) {
    return QString::number(entry.cell.x) + QString::number(entry.cell.y) + entry.colour;
}

bool checkanwserArray(const Entries &entries, const std::vector<QString> &answers) {
    QStringList texts;
    for (const Entry &entry : entries) texts << answerText(entry);
    // The order of colouring does not count, but one cell too many or too few makes the answer
    // wrong.
    return std::ranges::is_permutation(texts, answers);
}

} // namespace hue_grid
