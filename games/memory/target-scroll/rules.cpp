/*
 * Decides, from a level's data alone, what a cell shows, which cells are targets and how large
 * things are. The presentation is asked first: a cluster is drawn and judged as text whatever its
 * target_items say, while other levels show a picture or a single text. faultOf must have passed a
 * level before layoutOf and fontSizeOf see it, because they read the first row or its first cell
 * without a check.
 */
#include "games/memory/target-scroll/rules.h"

namespace target_scroll {
namespace {

using APIServer::DataGridsCC;
using APIServer::DataLevelCC;

constexpr size_t mostColumns = 40;
constexpr size_t mostCells = 5000;
constexpr int narrowFromColumns = 14;

// The last entry that is one of the words; empty if none is.
QString lastOf(const DataGridsCC &cell, const QStringList &known) {
    // Searched from the back, so of red, big and blue the colour found is blue.
    const auto found = std::find_if(cell.item.rbegin(), cell.item.rend(),
                                    [&](const QString &entry) { return known.contains(entry); });
    return found == cell.item.rend() ? QString() : *found;
}

QString clusterText(const DataGridsCC &cell) {
    QString text;
    // Prepending reverses the order: A and B become B, then A, each followed by two spaces.
    for (const QString &entry : cell.item) text.prepend(entry + "  ");
    return text;
}

QSizeF cellSizeOf(const DataLevelCC &level, int columns) {
    if (isCluster(level)) return {150, 70};
    if (hasPictureItems(level)) return {100, 100};
    if (columns == 12) return {80, 80};
    return columns >= narrowFromColumns ? QSizeF(70, 75) : QSizeF(120, 100);
}

} // namespace

bool isCluster(const DataLevelCC &level) {
    return level.item_presentation == "cluster";
}

bool hasPictureItems(const DataLevelCC &level) {
    return level.target_items == "colour" || level.target_items == "shape" || level.target_items == "size";
}

bool isTarget(const DataLevelCC &level, const DataGridsCC &cell) {
    return isCluster(level) ? !cell.answer_text.isEmpty() : cell.answer == "true";
}

Face faceOf(const DataLevelCC &level, const DataGridsCC &cell, int rdBg) {
    static const QStringList colours{"red", "green", "purple", "yellow", "blue", "orange"};
    static const QStringList shapes{"diamond", "square", "circle", "heart", "star"};
    static const QMap<QString, double> sizes{{"big", 1}, {"medium", 0.8}, {"small", 0.6}};

    if (isCluster(level)) return {.text = clusterText(cell)};
    if (level.target_items == "colour") {
        const QString colour = lastOf(cell, colours);
        return colour.isEmpty() ? Face() : Face{.shape = "circle", .colour = colour, .name = colour};
    }
    if (level.target_items == "shape") {
        const QString shape = lastOf(cell, shapes);
        // rdBg must be an index of shapeColours, since at() throws beyond its end; an unknown
        // shape leaves the cell blank.
        return shape.isEmpty() ? Face() : Face{.shape = shape, .colour = shapeColours.at(rdBg), .name = shape};
    }
    if (level.target_items == "size") {
        const QString size = lastOf(cell, sizes.keys());
        // With no known size the square is drawn at scale 1 without a name.
        return {.shape = "square", .colour = shapeColours.at(rdBg), .name = size, .scale = sizes.value(size, 1)};
    }
    return {.text = cell.item.empty() ? QString() : cell.item.back()};
}

GridLayout layoutOf(const DataLevelCC &level) {
    const int columns = static_cast<int>(level.grid.front().size());
    // A negative spacing makes cells overlap: cluster rows 70 high follow each other every 65.
    const QSizeF clusterSpacing(columns >= narrowFromColumns ? -0.1 : 10, -5);
    return {.count = columns,
            .cellSize = cellSizeOf(level, columns),
            .spacing = isCluster(level) ? clusterSpacing : QSizeF(25, 25)};
}

int fontSizeOf(const DataLevelCC &level) {
    if (!isCluster(level)) return 33;
    const size_t entries = level.grid.front().front().item.size();
    return entries == 3 ? 29 : entries == 4 ? 25 : 30;
}

double LineHeight(const DataLevelCC &level) {
    // These distances are fixed and not derived from cellSizeOf, so a new cell height does not
    // change them.
    if (isCluster(level)) return 120;
    if (level.item_presentation != "single") return 250;
    return hasPictureItems(level) ? 220 : 210;
}

QString faultOf(const DataLevelCC &level) {
    if (level.grid.empty() || level.grid.front().empty()) return "the grid has no first row";
    if (level.grid.front().size() > mostColumns) return "the grid has too many columns";
    // With 0, a level would count as earned before the first hit.
    if (level.no_answers < 1) return "a page has no targets";

    size_t cells = 0;
    // Each row is added up, because rows may differ in length and the column check sees only the
    // first.
    for (const auto &row : level.grid) cells += row.size();
    if (cells > mostCells) return "the grid has too many cells";
    return {};
}

} // namespace target_scroll
