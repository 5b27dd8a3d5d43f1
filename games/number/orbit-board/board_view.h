#pragma once

#include "engine/grid.h"
#include "games/number/orbit-board/round.h"
#include "games/number/orbit-board/sprites.h"
#include "shell/shell.h"

#include <array>

namespace orbit_board {

// The objects that show a Round: the circle or the grid, the main button and the answer panels.
class BoardView : public ShellComponent {
public:
    struct Taps {
        std::function<void(int position)> onBoard;
        std::function<void(int value)> onCandidate;
    };

    BoardView(Scene &home, Shell &app, Taps handlers);

    void beginLevel(const Round &round);
    // Brings everything up to date; a new board gets new items.
    void show(const Round &round);
    void turn(double degrees) { panelCircle.setRotation(panelCircle.rotation() + degrees); }

    Button btnMainColor{scene, "btnMainColor"};

private:
    // An arrow button, and the picture that stands for it in the legend.
    struct Arrow {
        Arrow(BoardView &view, const QString &direction, Phrase called);

        Sprite sprite;
        Button button;
        Button legend;
        int value = emptyPosition;
    };

    void layOutCircle(const Round &round);
    void layOutGrid(const Round &round);
    void fillBoard(Grid &layout, const Round &round);
    void fillPanels(const Round &round);
    void fillCandidates(Grid &panel, const Round &round);
    void fillArrows(const Round &round);
    void addToLegend(Grid &legend, int value);
    void dress(Button &button, const Sprite &sprite) const;

    Taps taps;
    int shownBoard = 0;
    Grid *items = nullptr;      // of the current board
    Grid *candidates = nullptr; // of the current board

    Grid panelCircle{scene, "panelCircle", {.constraint = GridLayout::Constraint::Free}};
    SceneObject panelGrid{scene, "panelGrid"};
    Grid grid{panelGrid, "grid"};

    Grid panelDot{scene, "panelDot", {.count = 2, .cellSize = {130, 130}, .spacing = {28, 28}}};
    Grid panelColor{scene, "panelColor", {.count = 2, .cellSize = {160, 110}, .spacing = {20, 20}}};
    Grid panelRecColor{scene, "panelRecColor", {.count = 4, .cellSize = {84, 84}, .spacing = {6, 18}}};
    SceneObject PanelRec{scene, "PanelRec"};
    Grid panelRec{PanelRec, "panelRec", {.count = 4, .cellSize = {84, 84}, .spacing = {6, 0}}};
    SceneObject panelArrow{scene, "panelArrow"};
    // In the legend's order, each next to its opposite.
    std::array<Arrow, 4> arrows{{{*this, "Right", {u"Right", u"Sağ", u"右"}},
                                 {*this, "Left", {u"Left", u"Sol", u"左"}},
                                 {*this, "Up", {u"Up", u"Yukarı", u"上"}},
                                 {*this, "Down", {u"Down", u"Aşağı", u"下"}}}};
};

} // namespace orbit_board
