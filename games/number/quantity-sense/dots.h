#pragma once

// The dots that a field is to show, and how they are kept from hiding each other.

#include "engine/grid.h"

namespace quantity_sense {

enum class Colour { Black, Blue, Green, Orange, Pink, Purple, Red, Yellow };
constexpr int colourCount = 8;

enum class Shape { Dot, Rectangle };

// It lies within a circle as wide as its arrangement's cell times its scale.
struct Dot {
    Colour colour = Colour::Black;
    Shape shape = Shape::Dot;
    double scale = 1;
    QPointF position; // from the field's centre; a grid ignores it
};

struct Arrangement {
    std::vector<Dot> dots;
    GridLayout layout;
    QSizeF room; // the field of a free layout
};

// Dots in a grid, whose spacing is widened where they would overlap.
Arrangement inGrid(std::vector<Dot> dots, GridLayout layout);

// Each dot at its own place or else at the nearest free one in the field. All shrink alike where the field would
// not hold them.
Arrangement spreadOut(const std::vector<Dot> &dots, QSizeF room);

} // namespace quantity_sense
