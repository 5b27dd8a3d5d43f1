/*
 * Builds the round's grids as cell buttons, arranges the visible ones in a centred table and turns
 * taps into colour changes. GridViews holds the entries and hands the same list to its ESGrild
 * views; show clears it and rebuilds the cells, and startPlay lets them take taps.
 */
#include "games/memory/hue-grid/grid_views.h"

#include "games/memory/hue-grid/sizes.h"

namespace hue_grid {
namespace {

constexpr float debounce = 0.2F;

} // namespace

ESGrild::ESGrild(Scene &home, SceneObject &parent, Place own, Entries &shared)
    : Component(home), grildView(parent, QString("grid%1").arg(own + 1)), place(own), arrayAnswerChoice(shared) {
    grildView.hide();
}

void ESGrild::Reset(const APIServer::DataLevelES &level, const APIServer::DataRoundES &round,
                    const TapFlags &takesTaps) {
    const std::optional<Content> content = contentOf(place, level, round);
    // Cells are made anew for a round; a place without content stays empty and hidden, and show
    // then skips it.
    grildView.clear();
    grildView.setVisible(content.has_value());
    if (!content) return;

    colours = level.colours;
    const double side = cellSide(place, level, round);
    grildView.setLayout({.count = level.y, .cellSize = {side, side}});
    grildView.setLook("border", level.grid_lines == 1);
    isTappable = takesTaps[place];
    grildView.setLook("takesTaps", isTappable);
    for (const auto &row : round.grids[content->grid]) {
        for (const APIServer::dataGirdsES &data : row) {
            Button &cell = grildView.add();
            cell.setLook("colour", content->isBlank ? QString() : shownColour(data.colour));
            // Until play begins, no cell takes a tap, and none is offered as a button that would.
            cell.setInteractable(isTappable && Step);
            // The handler keeps a reference to the button, so the cell must stay at its address
            // while later ones are added.
            cell.onTap([this, key = Cell{data.x, data.y}, &cell] { actionAnswer(key, cell); });
        }
    }
}

void ESGrild::update(float dt) {
    if (!isClicked) return;
    timeClick -= dt;
    // After a tap, further taps on this grid are dropped for about 0.2 s: with frames of 0.15 s
    // timeClick goes to 0.05, then to -0.1, which ends the wait.
    isClicked = timeClick >= 0;
}

void ESGrild::actionAnswer(Cell cell, Button &btnTouch) {
    if (!Step || isClicked) return;
    btnTouch.setLook("colour", advanceColour(arrayAnswerChoice, cell, colours));
    isClicked = true;
    timeClick = debounce;
}

GridViews::GridViews(Scene &scene) : panelGrid1(scene, "panelGrid1") {
    for (int place = Grid1; place < PlaceCount; ++place)
        views.emplace_back(scene, panelGrid1, static_cast<Place>(place), arrayAnswerChoice);
}

void GridViews::show(const APIServer::DataLevelES &level, const APIServer::DataRoundES &round,
                     const TapFlags &takesTaps) {
    arrayAnswerChoice.clear();
    std::vector<Grid *> shown;
    for (ESGrild &view : views) {
        view.Reset(level, round, takesTaps);
        if (view.grildView.isVisible()) shown.push_back(&view.grildView);
    }

    const auto [columns, side, spacing] = arrangementOf(level, round);
    const int count = static_cast<int>(shown.size());
    // Rounds up: 5 grids in 3 columns give (5 + 2) / 3 = 2 rows.
    const int rows = (count + columns - 1) / columns;
    const QSizeF pitch = QSizeF(side, side) + spacing;
    for (int index = 0; index < count; ++index) {
        // Grids are numbered in reading order, for names that tell their cells apart when there are several.
        shown[index]->setLook("number", count > 1 ? index + 1 : 0);
        const int row = index / columns;
        // Positions are centred on 0: 3 columns lie at -1, 0 and 1 pitch, and 2 rows at 0.5 and
        // -0.5, the first row having the larger y.
        shown[index]->setPosition(
            {(index % columns - (columns - 1) / 2.0) * pitch.width(), ((rows - 1) / 2.0 - row) * pitch.height()});
    }
    // The pitch counts a gap after the last column and row, which is taken off here.
    panelGrid1.setSize(QSizeF(columns * pitch.width(), rows * pitch.height()) - spacing);
    panelGrid1.setLook("side", side);
}

void ESGrild::startPlay() {
    Step = true;
    // Cells built before play began were made without taps and are switched here; Reset reads
    // Step, so it builds later ones ready for them.
    for (int index = 0; index < grildView.count(); ++index) grildView.at(index).setInteractable(isTappable);
}

void GridViews::startPlay() {
    for (ESGrild &view : views) view.startPlay();
}

} // namespace hue_grid
