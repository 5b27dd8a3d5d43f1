/*
 * Shows one step of a round as a grid of buttons and reports each tap with the cell's answer text
 * and its button. layOut sets the rows and sizes for a round, and showGrid then replaces all the
 * cells whenever another step or face is due.
 */
#include "games/memory/symbol-shift/symbol_board.h"

#include <array>

namespace symbol_shift {

SymbolBoard::SymbolBoard(SceneObject &parent, TapHandler handler)
    : Viewport(parent, "Viewport", {{"scrollDPShow", Motion::Open}, {"scrollDPHide", Motion::Close}}),
      onTap(std::move(handler)) {}

void SymbolBoard::setColourSet(int rdBg) {
    constexpr std::array<const char *, colourSets> hues{"red", "blue", "green", "yellow"};
    // The index must be from 0 to colourSets - 1, as at() throws on anything else.
    gridlayout.setLook("hue", hues.at(rdBg));
}

void SymbolBoard::layOut(const APIServer::DataRoundsDP &first) {
    const double side = cellSide(first.squares.size());
    // The gap grows with the cell: 6 for a side of 90, 3 for 45.
    gridlayout.setLayout({.constraint = GridLayout::Constraint::Rows,
                          .count = static_cast<int>(first.squares.size()),
                          .cellSize = {side, side},
                          .spacing = {side / 15, side / 15}});
}

void SymbolBoard::showGrid(const APIServer::DataRoundsDP &step, Face face) {
    gridlayout.clear();
    for (const auto &row : step.squares) {
        for (const APIServer::DatasquaresDP &square : row) {
            Button &cell = gridlayout.add();
            cell.setLook("row", square.position_y);
            cell.setLook("column", square.position_x);
            draw(cell, face == Face::Symbols ? symbolOf(square) : Symbol::None);
            cell.setInteractable(face == Face::Answer);
            // The text is copied into the handler, while the button is held by reference and must
            // stay in place until the grid is cleared.
            cell.onTap([this, &cell, text = answerText(square)] { onTap(text, cell); });
        }
    }
}

void SymbolBoard::draw(Button &cell, Symbol symbol) {
    // In the order of Symbol, with the empty name for None.
    constexpr std::array names{"tick", "cross", "circle", ""};
    cell.setLook("symbol", names[static_cast<size_t>(symbol)]);
}

} // namespace symbol_shift
