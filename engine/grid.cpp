/*
 * Gathers changes during a frame and publishes them at its end. Adding, clearing and a new layout
 * only set a flag; publish() then arranges the items, hands over the new list and last deletes the
 * cleared ones. For that, shape() turns the layout into rows and columns, placeOf() an index into
 * a cell, and arrange() a cell into a position.
 */
#include "engine/grid.h"

#include "engine/scene.h"

Grid::Grid(SceneObject &parent, const QString &name, GridLayout initial, AnimatorStates animator)
    : SceneObject(parent, name, std::move(animator)), rules(initial) {
    connect(&scene(), &Scene::frameEnded, this, &Grid::publish);
}

void Grid::adopt(Button *item) {
    item->setObjectName(objectName() + '[' + QString::number(items.size()) + ']');
    items.push_back(item);
    isChanged = true;
}

void Grid::clear() {
    for (Button *item : items) {
        item->isRetired = true;
        retired.push_back(item);
    }
    items.clear();
    isChanged = true;
}

void Grid::setLayout(const GridLayout &value) {
    rules = value;
    isChanged = true;
}

void Grid::publish() {
    if (!std::exchange(isChanged, false)) return;
    if (rules.constraint != GridLayout::Constraint::Free) arrange();
    assign(onScreen, QObjectList(items.begin(), items.end()), &Grid::itemsChanged);
    // Their views are deleted later too, and must go first.
    for (Button *item : std::exchange(retired, {})) item->deleteLater();
}

Grid::Shape Grid::shape() const {
    // At least 1 even in an empty grid, since it is a divisor below.
    const int fixed = std::clamp(rules.count, 1, std::max(count(), 1));
    const int other = (count() + fixed - 1) / fixed;
    const int columns = rules.constraint == GridLayout::Constraint::Columns ? fixed : other;
    const bool downward = rules.constraint == GridLayout::Constraint::RowsDownward;
    // With 5 items and a count of 4, Rows gives 2 columns and so only 3 rows, while RowsDownward
    // keeps 4 rows.
    return {.rows = downward ? fixed : (count() + columns - 1) / columns, .columns = columns, .downward = downward};
}

Grid::Place Grid::placeOf(int index) const {
    const Shape cells = shape();
    if (cells.downward) return {.row = index % cells.rows, .column = index / cells.rows};
    return {.row = index / cells.columns, .column = index % cells.columns};
}

void Grid::arrange() {
    if (items.empty()) return setSize({0, 0});

    const auto [rows, columns, _] = shape();
    const QSizeF pitch = rules.cellSize + rules.spacing;
    double largest = 0;
    for (int index = 0; index < count(); ++index) {
        const auto [row, column] = placeOf(index);
        items[index]->setSize(rules.cellSize);
        items[index]->setLook("row", row + 1);
        items[index]->setLook("column", column + 1);
        // Positions are centred on 0, and row 0 has the largest y: 3 columns with a pitch of 110
        // stand at -110, 0 and 110.
        items[index]->setPosition(
            {(column - (columns - 1) / 2.0) * pitch.width(), ((rows - 1) / 2.0 - row) * pitch.height()});
        largest = std::max(largest, items[index]->scale());
    }
    // The span between the outermost centres plus one cell at the largest scale: those 3 columns
    // with cells 100 wide take 220 + 100 = 320.
    setSize(QSizeF((columns - 1) * pitch.width(), (rows - 1) * pitch.height()) + rules.cellSize * largest);
}
