#pragma once

#include "engine/grid.h"
#include "games/number/arithmetic/round.h"

namespace arithmetic {

// The squares of a round type on the screen. Square.qml draws each.
class SquareGrid {
public:
    SquareGrid(SceneObject &parent, std::function<void(int index)> onTap)
        : content(parent, "content"), tapped(std::move(onTap)) {}

    void build(const APIServer::dataMM &round);
    void clear() { content.clear(); }
    // `answered` is the square whose answer is being typed. Squares take taps only while the round is played.
    void show(const Round &round, std::optional<int> answered, bool isPlayed);

private:
    Grid content;
    std::function<void(int)> tapped;
};

} // namespace arithmetic
