/*
 * Turns a quantity into dots with a colour, a scale and a place for which-has-more, estimate and
 * reference fields. Places come either from a grid row looked up by quantity and passed to inGrid,
 * or from random draws passed to spreadOut. The GridSettings belong to the caller and outlive the
 * call: where a row leaves the cell size or spacing unset, the value from an earlier trial still
 * holds. Reference fields take their whole grid from their own table and share no such state.
 */
#include "games/number/quantity-sense/arrangements.h"

#include <limits>

namespace quantity_sense {
namespace {

using enum GridLayout::Constraint;

constexpr int anyMore = std::numeric_limits<int>::max();
constexpr std::nullopt_t unchanged = std::nullopt;

// The grid for quantities up to `upTo` that no earlier row of its table takes.
struct GridRow {
    int upTo;
    GridLayout::Constraint constraint;
    int count;
    std::optional<double> cell;
    std::optional<double> spacing;
};

// Takes the first row that fits, so a table must rise by upTo and end with anyMore; without that
// last row a large quantity would dereference the end. In plainGrid, 14 gets 3 columns, 15 gets 7
// and 16 gets 5.
template <class Table> auto rowFor(int quantity, const Table &table) {
    return *std::ranges::find_if(table, [quantity](const auto &row) { return quantity <= row.upTo; });
}

// Writes into the caller's settings, so a spacing of -30 set here stays until a later row or
// adaptTo replaces it.
void apply(const GridRow &row, GridSettings &grid) {
    grid = {row.cell.value_or(grid.cell), row.spacing.value_or(grid.spacing)};
}

GridLayout layoutOf(const GridRow &row, GridSettings grid) {
    return {row.constraint, row.count, {grid.cell, grid.cell}, {grid.spacing, grid.spacing}};
}

GridRow plainGrid(int quantity, CountBand band) {
    const double closer = band == CountBand::Few ? 0 : -15;
    const GridRow table[] = {
        {14, Columns, 3, unchanged, 0},
        {15, Columns, 7, unchanged, closer},
        {29, Columns, 5, unchanged, 0},
        {40, Columns, 7, unchanged, closer},
        {59, Columns, 9, unchanged, band == CountBand::Crowd ? -30 : 0},
        {60, Columns, 7, unchanged, closer},
        {80, Columns, 9, unchanged, -30},
        {anyMore, Columns, 9, unchanged, -15},
    };
    return rowFor(quantity, table);
}

GridRow expertGrid(int quantity, int rows) {
    constexpr GridRow table[] = {
        {9, RowsDownward, 7, 35, unchanged},       //
        {14, RowsDownward, 3, 45, unchanged},      //
        {15, RowsDownward, 7, 35, unchanged},      //
        {29, RowsDownward, 5, 35, unchanged},      //
        {40, RowsDownward, 7, 35, unchanged},      //
        {80, RowsDownward, 9, 40, -30},            //
        {anyMore, RowsDownward, 7, 35, unchanged}, //
    };
    GridRow row = rowFor(quantity, table);
    // A positive number from the level replaces the table's count but keeps the row's cell size
    // and spacing.
    if (rows > 0) row.count = rows;
    return row;
}

constexpr GridRow estimateGrids[] = {
    {15, Rows, 2, 100, unchanged},
    {29, Columns, 8, 100, unchanged},
    {59, Columns, 12, 100, -50},
    {120, Columns, 20, 80, unchanged},
    {anyMore, Columns, 22, unchanged, unchanged},
};

GridRow referenceGrid(int panel, int quantity, ReferenceRoom room) {
    struct Cells {
        double size;
        int count;
        GridLayout::Constraint constraint = Columns;
    };
    struct Row {
        int upTo;
        double spacing;
        std::array<Cells, mostReferences> forFewer;
        std::array<Cells, mostReferences> forThree;
    };
    static constexpr Row table[] = {
        {9, -30, {{{80, 3}, {80, 2}, {80, 3}}}, {{{80, 3}, {80, 2}, {80, 3}}}},
        {19, -30, {{{80, 2}, {80, 2}, {80, 3}}}, {{{80, 2}, {80, 2}, {80, 3}}}},
        {30, -30, {{{80, 5}, {80, 5}, {80, 5}}}, {{{60, 5}, {55, 5}, {55, 5}}}},
        {59, -30, {{{60, 5}, {55, 10}, {80, 5}}}, {{{60, 5}, {55, 10, Rows}, {55, 5}}}},
        {60, -30, {{{60, 5}, {55, 10}, {60, 10}}}, {{{60, 5}, {55, 10, Rows}, {60, 10}}}},
        {89, -30, {{{60, 10}, {55, 10}, {60, 10}}}, {{{50, 10, Rows}, {50, 10, Rows}, {50, 10, Rows}}}},
        {120, -35, {{{60, 10}, {60, 10}, {40, 10}}}, {{{60, 10}, {60, 10}, {40, 10}}}},
        {anyMore, -30, {{{80, 3}, {80, 2}, {80, 3}}}, {{{80, 3}, {80, 2}, {80, 3}}}},
    };
    const Row row = rowFor(quantity, table);
    // The panel picks the entry within the row. For panel 1, quantity 45 and three references, the
    // row up to 59 gives cells of 55, a count of 10 by Rows and a spacing of -30.
    const Cells cells = (room == ReferenceRoom::ForThree ? row.forThree : row.forFewer).at(panel);
    return {row.upTo, cells.constraint, cells.count, cells.size, row.spacing};
}

struct DotSize {
    const char *name;
    std::array<double, 3> byBand;
    double inEstimate;
};

constexpr DotSize dotSizes[] = {
    {"Large", {1.0, 0.8, 0.5}, 1.0},
    {"Medium", {0.8, 0.5, 0.3}, 0.4},
    {"Small", {0.5, 0.3, 0.3}, 0.5},
};
constexpr DotSize unscaled{"", {1, 1, 1}, 1};
constexpr double referenceScale = 0.4;

// Returns a reference into the table or to `unscaled`, because adaptTo recognises an unknown name
// by address. A caller that copied the result would break that test.
const DotSize &sizeNamed(const QString &name) {
    const auto *found = std::ranges::find_if(dotSizes, [&](const DotSize &size) { return name == size.name; });
    return found == std::end(dotSizes) ? unscaled : *found;
}

double scaleOf(const DotSize &size, CountBand band) {
    return size.byBand.at(static_cast<size_t>(band));
}

// Where the places of free dots are drawn, and the field within which they may then be moved.
struct Scatter {
    QPointF draw(Random &random) const {
        // Drawn in a statement of its own to fix the order of the two draws. As arguments of one
        // call they could be evaluated in either order, and the same random sequence could give
        // other places.
        const int x = random.range(left, right);
        return QPoint(x, random.range(bottom, top));
    }

    int left;
    int right;
    int bottom;
    int top;
    QSizeF room;
};

constexpr QSizeF sideRoom{800, 540};
constexpr Scatter sideSpread{-250, 250, -240, 235, sideRoom};
constexpr Scatter sideCluster{-150, 167, -100, 100, sideRoom};
constexpr Scatter mixedSpread{-600, 600, -200, 200, {1500, 550}};
constexpr Scatter estimateSpread{-300, 300, -110, 110, {1500, 280}};

// Below the highest band, a dot's size has a say in its field's grid.
void adaptTo(const DotSize &size, const Level &level, CountBand band, GridSettings &grid) {
    if (&size == &unscaled || band == CountBand::Crowd) return;
    const bool isElementary = level.course == "Elementary";
    // Replaces the cell size that the row has just set: an expert row's 35 becomes 80 or 55. An
    // unknown size name or the Crowd band leaves the row's value standing.
    grid.cell = isElementary ? 80 : 55;
    if (!isElementary && QLatin1String(size.name) == u"Small") grid.spacing = -13;
}

} // namespace

Colour drawColour(Random &random) {
    return static_cast<Colour>(random.range(0, colourCount));
}

std::array<Group, 2> drawGroups(const Level &level, Random &random) {
    const Group first{drawColour(random), Shape::Dot, level.Size[0]};
    std::array groups{first, first};
    if (level.color != 1) {
        Colour &second = groups[1].colour = drawColour(random);
        // A clash moves on to the next colour, and the modulo takes the last one back to 0, so the
        // groups differ without another draw.
        if (second == first.colour) second = static_cast<Colour>((static_cast<int>(second) + 1) % colourCount);
    }
    if (level.item == 2) groups[1].shape = Shape::Rectangle;
    if (hasSizeForEachGroup(level))
        for (size_t group = 0; group < groups.size(); ++group) groups[group].sizes = {level.Size[0][group]};
    return groups;
}

double sampleScale(const Group &group) {
    // With several sizes no single dot can stand for the group, so the scale is 1. A single size
    // uses its Few scale whatever the quantities are: Medium gives 0.8.
    return group.sizes.size() == 1 ? scaleOf(sizeNamed(group.sizes.front()), CountBand::Few) : 1;
}

Arrangement arrangeSide(const FieldOrder &order, const Level &level, CountBand band, GridSettings &grid,
                        Random &random) {
    const bool isGrid = order.layout == "Grid";
    const GridRow row =
        isExpert(level) ? expertGrid(order.quantity, level.column) : plainGrid(order.quantity, band);
    const Scatter &scatter = isSpread(order.layout) ? sideSpread : sideCluster;

    std::vector<Dot> dots(order.quantity);
    for (Dot &dot : dots) {
        const DotSize &size = sizeNamed(random.pick(order.sizes));
        dot = {order.colour, Shape::Dot, scaleOf(size, band), isGrid ? QPointF() : scatter.draw(random)};
        // apply must come before adaptTo, which overrides it for the dot's size. Both run for
        // every dot, so with mixed sizes a later dot can change what an earlier one set, and the
        // layout below uses the settings left at the end. adaptTo also runs for free dots, so a
        // field without a grid can still change the cell size of later trials.
        if (isGrid) apply(row, grid);
        adaptTo(size, level, band, grid);
    }
    return isGrid ? inGrid(std::move(dots), layoutOf(row, grid)) : spreadOut(dots, scatter.room);
}

Arrangement arrangeMixed(Comparison quantities, const std::array<Group, 2> &groups, Random &random) {
    std::vector<Dot> dots;
    for (int index = 0; index < quantities.value1 + quantities.value2; ++index) {
        // With quantities 5 and 8, indices 0 to 4 belong to the first group and 5 to 12 to the
        // second. Both are scaled by the same band, so a size name means the same scale in either
        // group.
        const Group &group = groups[index < quantities.value1 ? 0 : 1];
        const QPointF place = mixedSpread.draw(random);
        dots.push_back({group.colour, group.shape,
                        scaleOf(sizeNamed(random.pick(group.sizes)), quantities.CountMax()), place});
    }
    return spreadOut(dots, mixedSpread.room);
}

Arrangement arrangeEstimate(const FieldOrder &order, GridSettings &grid, Random &random) {
    std::vector<Dot> dots(order.quantity);
    for (Dot &dot : dots) {
        const QPointF place = isSpread(order.layout) ? estimateSpread.draw(random) : QPointF();
        dot = {order.colour, Shape::Dot, sizeNamed(random.pick(order.sizes)).inEstimate, place};
    }
    // Returns before apply, so a spread estimate leaves the caller's grid settings as they were.
    if (isSpread(order.layout)) return spreadOut(dots, estimateSpread.room);

    const GridRow row = rowFor(order.quantity, estimateGrids);
    apply(row, grid);
    return inGrid(std::move(dots), layoutOf(row, grid));
}

Arrangement arrangeReference(int panel, int quantity, Colour colour, ReferenceRoom room) {
    const GridRow row = referenceGrid(panel, quantity, room);
    // referenceGrid fills in both the cell size and the spacing for every row, which is what
    // allows them to be dereferenced here without a test.
    return inGrid(std::vector<Dot>(quantity, {colour, Shape::Dot, referenceScale, {}}),
                  layoutOf(row, {*row.cell, *row.spacing}));
}

} // namespace quantity_sense
