/*
 * Fills a grid with the cells of a level, fits it to the canvas and scrolls it frame by frame. A
 * new page clears the grid, sets its layout, adds the cells and only then measures the view,
 * because fitView counts the cells. Both movements are routines that replace one another, so only
 * one at a time writes the offset.
 */
#include "games/memory/target-scroll/page.h"

#include "engine/log.h"

namespace target_scroll {
namespace {

constexpr float stepDuration = 0.5F;
constexpr double rewindSpeed = 800 / stepDuration;

// The room on the canvas. A narrow grid is enlarged only so far that more than three rows stay in sight.
constexpr QSizeF room{1488, 568};
constexpr double largestZoom = 1.2;

} // namespace

void Page::configshowGird(const APIServer::DataLevelCC &level, int rdBg) {
    lineHeight = LineHeight(level);
    grid.clear();
    grid.setLayout(layoutOf(level));
    grid.setLook("fontSize", fontSizeOf(level));
    grid.setLook("marker", hasPictureItems(level) ? "badge" : "tick");
    showGrid(level, rdBg);
    fitView();
    move(IEStart());
}

void Page::showGrid(const APIServer::DataLevelCC &level, int rdBg) {
    for (const auto &row : level.grid) {
        for (const APIServer::DataGridsCC &data : row) {
            const Face face = faceOf(level, data, rdBg);
            Button &cell = grid.add();
            cell.setText(face.text);
            cell.setPicture(face.shape);
            cell.setScale(face.scale);
            cell.setLook("colour", face.colour);
            cell.setLook("name", face.name);
            // Cells added while the clock runs take the current state, so a page that follows
            // another is tappable at once.
            cell.setInteractable(takesTaps);
            if (isTarget(level, data)) cell.onTap([this, number = data.number, &cell] { onTarget(number, cell); });
        }
    }
}

void Page::fitView() {
    const GridLayout &layout = grid.layout();
    const QSizeF pitch = layout.cellSize + layout.spacing;
    // Rounds up, so a part-filled last row counts: 25 cells in 12 columns give (25 + 11) / 12 = 3.
    const int rows = (grid.count() + layout.count - 1) / layout.count;
    const double width = layout.count * pitch.width();
    // Twelve columns with a pitch of 105 are 1260 wide and get 1488 / 1260, about 1.18; six with a
    // pitch of 145 would get 1.71 and stop at 1.2.
    const double zoom = std::min(largestZoom, room.width() / width);

    grid.setLook("pitch", pitch);
    scrollview.setScale(zoom);
    // The height is divided by the zoom because the scale multiplies it again.
    scrollview.setSize({width, room.height() / zoom});
    scrollview.setContentHeight(rows * pitch.height());
}

void Page::markFound(Button &cell) {
    cell.setLook("found", true);
    cell.setInteractable(false);
}

void Page::setTakesTaps(bool on) {
    takesTaps = on;
    for (int index = 0; index < grid.count(); ++index) {
        Button &cell = grid.at(index);
        cell.setInteractable(on && !cell.look().value("found").toBool());
    }
}

void Page::moveDown() {
    move(IEMoveDown());
}

void Page::move(Routine movement) {
    stop(moving);
    moving = run(std::move(movement));
}

Routine Page::IEMoveDown() {
    const double from = scrollview.offset();
    qCDebug(gameLog) << "scrolling down from" << from;
    for (float elapsed = 0; elapsed < stepDuration;) {
        co_await nextFrame();
        elapsed += scene.frameTime();
        // The cap at 1 makes a late last frame end exactly lineHeight below the start.
        scrollview.scrollTo(from + lineHeight * std::min(elapsed / stepDuration, 1.0F));
    }
}

Routine Page::IEStart() {
    while (scrollview.offset() > 0) {
        co_await nextFrame();
        scrollview.scrollTo(scrollview.offset() - rewindSpeed * scene.frameTime());
    }
}

} // namespace target_scroll
