#pragma once

// hue-grid's rules: what each view does in a round, the colours that a tap goes through, and the check.

#include "games/memory/hue-grid/records.h"

#include <QStringList>

#include <array>

namespace hue_grid {

// The six views. The last is the answer view, which every round shows.
enum Place { Grid1, Grid2, Grid3, Grid4, Grid5, Grid6, PlaceCount };

// Which views take taps. A round leaves the flags that it does not name as they were.
using TapFlags = std::array<bool, PlaceCount>;
constexpr TapFlags firstTapFlags{true, false, false, true, true, true};

// What a view shows: a grid of the round, in its colours or blank.
struct Content {
    size_t grid = 0;
    bool isBlank = false;
};

// Why a level cannot be played; empty if it can.
QString faultOf(const APIServer::DataLevelES &level);

// In such a round the first view is the blank one, and the answer view shows the pattern.
bool isSmallE2(const APIServer::DataLevelES &level, const APIServer::DataRoundES &round);
// Nothing for a view that the round hides.
std::optional<Content> contentOf(Place view, const APIServer::DataLevelES &level,
                                 const APIServer::DataRoundES &round);
TapFlags tapFlagsFor(const APIServer::DataLevelES &level, const APIServer::DataRoundES &round, TapFlags before);

// A cell by both its coordinates: run together, those of x 1, y 12 and of x 11, y 2 would be the same.
struct Cell {
    int x = 0;
    int y = 0;
    bool operator==(const Cell &) const = default;
};

// A coloured cell of the student's answer. A cell has at most one entry; a cell without one is not coloured.
struct Entry {
    Cell cell;
    QString colour;
};
using Entries = std::vector<Entry>;

// The colour in which a cell is drawn; empty for none.
QString shownColour(const QString &colour);
// Moves the entry of a cell on to its next colour, which it returns; after the last comes none.
QString advanceColour(Entries &entries, Cell cell, int colours);
// An entry as a round's answers write it: "12blue" for x 1 and y 2 in blue.
QString answerText(const Entry &entry);
bool checkanwserArray(const Entries &entries, const std::vector<QString> &answers);

} // namespace hue_grid
