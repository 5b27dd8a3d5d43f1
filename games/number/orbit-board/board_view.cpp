/*
 * Draws a Round as a ring or grid of buttons, a main button and an answer panel. show rebuilds the
 * buttons when the board number changes and otherwise just updates their look and state. items and
 * candidates point to the grids in use and are null when the board has none. Taps leave through
 * the two handlers as a position or a value; the view itself never changes the Round.
 */
#include "games/number/orbit-board/board_view.h"

#include <cmath>
#include <numbers>

namespace orbit_board {
namespace {

constexpr double radius = 285;
constexpr double dotSize = 100;
constexpr GridLayout roomyGrid{.count = 2, .cellSize = {100, 100}, .spacing = {500, 30}};
constexpr GridLayout tightGrid{.count = 2, .cellSize = {90, 90}, .spacing = {500, 0}};
constexpr size_t mostInRoomyGrid = 12;

} // namespace

// Uses view.panelArrow and view.PanelRec as parents, so BoardView must declare both before its
// arrows. The tap handler keeps this, so an Arrow must stay where it was built; it reads value at
// the time of the tap, which lets fillArrows change it later.
BoardView::Arrow::Arrow(BoardView &view, const QString &direction, Phrase called)
    : sprite{"arrow" + direction, {}, called}, button(view.panelArrow, "btnArrow" + direction),
      legend(view.PanelRec, "imgShapeArrow" + direction) {
    button.onTap([this, &view] { view.taps.onCandidate(value); });
    legend.setInteractable(false);
}

BoardView::BoardView(Scene &home, Shell &app, Taps handlers)
    : ShellComponent(home, app), taps(std::move(handlers)) {
    // Dots are centred on the radius, so half a dot sticks out on either side: 2 * 285 + 100 =
    // 670.
    panelCircle.setSize({2 * radius + dotSize, 2 * radius + dotSize});
    for (SceneObject *object :
         std::initializer_list<SceneObject *>{&btnMainColor, &panelCircle, &panelGrid, &panelDot, &panelColor,
                                              &panelRecColor, &PanelRec, &panelArrow})
        object->hide();
}

void BoardView::beginLevel(const Round &round) {
    // Forces show to rebuild for any board number but 0, even if the new Round has the same number
    // as the last one.
    shownBoard = 0;
    panelCircle.setRotation(0);
    btnMainColor.show();
    show(round);
}

void BoardView::show(const Round &round) {
    if (std::exchange(shownBoard, round.boardNumber()) != round.boardNumber()) {
        // Cleared first because a board may set neither. The loops below then skip what is missing
        // instead of touching the previous board's buttons.
        items = candidates = nullptr;
        if (round.level.presentation == "circle") layOutCircle(round);
        if (round.level.presentation == "grid") layOutGrid(round);
        if (round.type.play != Play::Nothing) fillPanels(round);
    }

    for (int position = 0; items && position < items->count(); ++position) {
        Button &item = items->at(position);
        dress(item, itemSprite(round.shownValue(position), round.level.item));
        item.setVisible(!round.isGone(position));
        item.setInteractable(!round.isSelected(position));
    }
    for (int place = 0; candidates && place < candidates->count(); ++place)
        candidates->at(place).setInteractable(!round.isPicked(round.candidates()[place]));
    for (Arrow &arrow : arrows) arrow.button.setInteractable(!round.isPicked(arrow.value));

    // Without a target the button turns black. Once armed it takes no more taps until the round is
    // no longer armed.
    dress(btnMainColor, round.target() ? itemSprite(*round.target(), round.level.item) : blackSprite());
    btnMainColor.setInteractable(!round.isArmed());
}

// Clockwise from the top. A board with fewer positions than `numberDot` leaves a gap.
void BoardView::layOutCircle(const Round &round) {
    fillBoard(panelCircle, round);
    for (int position = 0; position < panelCircle.count(); ++position) {
        // With numberDot 8, position 0 lies at (0, 285), the top, and position 2 has the angle pi
        // / 2 and lies at (285, 0), on the right.
        const double angle = 2 * std::numbers::pi * position / round.level.numberDot;
        panelCircle.at(position).setPosition(radius * QPointF(std::sin(angle), std::cos(angle)));
        panelCircle.at(position).setSize({dotSize, dotSize});
        panelCircle.at(position).setLook("place", position + 1);
    }
}

void BoardView::layOutGrid(const Round &round) {
    fillBoard(grid, round);
    grid.setLayout(round.board().size() <= mostInRoomyGrid ? roomyGrid : tightGrid);
}

void BoardView::fillBoard(Grid &layout, const Round &round) {
    items = &layout;
    panelCircle.setVisible(items == &panelCircle);
    panelGrid.setVisible(items == &grid);
    // Both layouts are emptied, since the previous board may have used the other one.
    panelCircle.clear();
    grid.clear();
    for (int position = 0; position < std::ssize(round.board()); ++position)
        layout.add().onTap([this, position] { taps.onBoard(position); });
}

void BoardView::fillPanels(const Round &round) {
    using enum AnswerPanel;
    const AnswerPanel panel = round.type.panel;
    const bool hasArrows = panel == Arrows || panel == OppositeArrows || panel == Shapes;
    panelDot.setVisible(panel == Dots);
    panelColor.setVisible(panel == Colours);
    panelRecColor.setVisible(panel == Legend);
    PanelRec.setVisible(hasArrows);
    panelArrow.setVisible(hasArrows);

    if (panel == Dots || panel == Colours) fillCandidates(panel == Dots ? panelDot : panelColor, round);
    if (hasArrows) fillArrows(round);
    // The legend is the same for each board, so it is filled once: count() supplies the values
    // from 0 up, and later calls add nothing.
    if (panel == Legend)
        while (panelRecColor.count() < colourCount) addToLegend(panelRecColor, panelRecColor.count());
}

void BoardView::fillCandidates(Grid &panel, const Round &round) {
    candidates = &panel;
    panel.clear();
    for (const int value : round.candidates()) {
        Button &item = panel.add();
        dress(item, &panel == &panelDot ? itemSprite(value, round.level.item) : rectangleSprite(value));
        item.onTap([this, value] { taps.onCandidate(value); });
    }
}

void BoardView::fillArrows(const Round &round) {
    panelRec.clear();
    for (size_t place = 0; place < arrows.size(); ++place) {
        // The round must offer at least as many candidates as there are arrows, which is four.
        const int value = round.candidates()[place];
        addToLegend(panelRec, value);

        // Flipping the lowest bit swaps neighbours: 0 with 1 and 2 with 3, so Right with Left and
        // Up with Down. This relies on the order of arrows. With OppositeArrows, the first legend
        // colour is thus answered by the Left button.
        const size_t opposite = place ^ 1;
        Arrow &arrow = arrows[round.type.panel == AnswerPanel::OppositeArrows ? opposite : place];
        arrow.value = value;
        const Sprite sprite = round.type.panel == AnswerPanel::Shapes ? keySprite(value) : arrow.sprite;
        dress(arrow.button, sprite);
        dress(arrow.legend, sprite);
    }
}

void BoardView::addToLegend(Grid &legend, int value) {
    Button &item = legend.add();
    dress(item, rectangleSprite(value));
    item.setInteractable(false);
}

void BoardView::dress(Button &button, const Sprite &sprite) const {
    button.setPicture(sprite.picture);
    button.setLook("hue", sprite.hue);
    button.setText(say(sprite.name));
}

} // namespace orbit_board
