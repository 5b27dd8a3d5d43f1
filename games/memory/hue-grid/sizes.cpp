/*
 * Looks up the size, spacing and columns of the views, and the side of a cell, from the level's
 * shape, its grid lines and the number of grids in the round. Both functions depend only on their
 * arguments.
 */
#include "games/memory/hue-grid/sizes.h"

namespace hue_grid {
namespace {

bool isSquare(const APIServer::DataLevelES &level, int side) {
    return level.x == side && level.y == side;
}

} // namespace

Arrangement arrangementOf(const APIServer::DataLevelES &level, const APIServer::DataRoundES &round) {
    struct Case {
        bool fits;
        double side;
        QSizeF spacing;
    };
    const int grids = static_cast<int>(round.grids.size());
    const bool isStacked = isSmallE2(level, round);
    const bool hasLines = level.grid_lines != 0;
    const bool isSeven = isSquare(level, 7);
    // The first case that fits wins, so narrow cases must stay above the wider ones that would
    // also match. The last one fits everything, which is why the search result needs no check.
    const std::array<Case, 12> cases{{
        {isStacked && hasLines, 280, {0, 100}},
        {isStacked && isSquare(level, 3), 330, {67, 30}},
        {isStacked, 345, {0, 10}},
        {level.y == 3 && level.x == 2, 340, {226, 0}},
        {isSeven && grids == 1 && hasLines, 420, {250, 0}},
        {isSeven && grids == 1, 590, {30, 0}},
        {isSeven && hasLines, 415, {60, 0}},
        {isSeven, 415, {30, 0}},
        {grids >= 5, 330, {67, 37}},
        {isSquare(level, 2), 345, {67, 0}},
        {isSquare(level, 4), 340, {67, 0}},
        {true, 330, {67, 0}},
    }};
    const Case &first = *std::ranges::find_if(cases, &Case::fits);

    // Stacked views have this many columns, the others this many rows.
    const int fixed = grids <= 2 ? 1 : 2;
    // The answer view is added to the grids, except that six grids already include it. Three grids
    // make four views in two rows, so (4 + 2 - 1) / 2 gives two columns; five make six views and
    // three columns.
    const int views = std::min<int>(grids + 1, PlaceCount);
    return {isStacked ? fixed : (views + fixed - 1) / fixed, first.side, first.spacing};
}

double cellSide(Place view, const APIServer::DataLevelES &level, const APIServer::DataRoundES &round) {
    const bool hasBorder = level.grid_lines == 1;
    // From here on the level is square with a side of 3 to 7.
    if (level.x != level.y || level.y < 3 || level.y > 7) return hasBorder ? 180 : 170;
    if (level.y == 3) return hasBorder ? 120 : 110;
    if (level.y < 7) return hasBorder ? 90 : 85;
    if (round.grids.size() == 2) return hasBorder ? 65 : 60;
    return hasBorder && view == Grid5 ? 90 : 85;
}

} // namespace hue_grid
