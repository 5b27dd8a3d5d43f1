#pragma once

#include "engine/grid.h"
#include "games/memory/symbol-shift/rules.h"

namespace symbol_shift {

// The grid of a step, with its symbols or blank. It reports the taps on a blank one that asks for the answer.
class SymbolBoard {
public:
    enum class Face { Symbols, Blank, Answer };
    // Gets the cell's answer text and the cell.
    using TapHandler = std::function<void(const QString &, Button &)>;

    static constexpr int colourSets = 4;

    SymbolBoard(SceneObject &parent, TapHandler handler);

    void setColourSet(int rdBg);
    // Sizes the cells for a round by its first step.
    void layOut(const APIServer::DataRoundsDP &first);
    void showGrid(const APIServer::DataRoundsDP &step, Face face);
    void clear() { gridlayout.clear(); }

    static void draw(Button &cell, Symbol symbol);

    SceneObject Viewport;

private:
    Grid gridlayout{Viewport, "gridlayout"};
    TapHandler onTap;
};

} // namespace symbol_shift
