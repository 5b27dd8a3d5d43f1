#pragma once

// How each kind of field lays a quantity out: the sizes of its dots, and their grid or their random places.

#include "games/number/quantity-sense/dots.h"
#include "games/number/quantity-sense/trials.h"

#include <array>

namespace quantity_sense {

// A field's grid from trial to trial: a layout that names no cell size or no spacing keeps the last one.
struct GridSettings {
    double cell = 55;
    double spacing = 0;
};

// What one field is to show.
struct FieldOrder {
    int quantity = 0;
    Colour colour = Colour::Black;
    QString layout;
    std::vector<QString> sizes;
};

// The look of one of the two groups that share a field.
struct Group {
    Colour colour = Colour::Black;
    Shape shape = Shape::Dot;
    std::vector<QString> sizes;
};

inline bool isSpread(const QString &layout) {
    return layout == "Spread";
}

Colour drawColour(Random &random);
std::array<Group, 2> drawGroups(const Level &level, Random &random);
// The scale of the dot that stands for a group on its button.
double sampleScale(const Group &group);

// One of the two fields of a which-has-more trial.
Arrangement arrangeSide(const FieldOrder &order, const Level &level, CountBand band, GridSettings &grid,
                        Random &random);
// Both quantities of a which-has-more trial, mixed in one field.
Arrangement arrangeMixed(Comparison quantities, const std::array<Group, 2> &groups, Random &random);
Arrangement arrangeEstimate(const FieldOrder &order, GridSettings &grid, Random &random);

// Room for three references makes their grids tighter.
enum class ReferenceRoom { ForFewer, ForThree };
// `panel` counts from 0.
Arrangement arrangeReference(int panel, int quantity, Colour colour, ReferenceRoom room);

} // namespace quantity_sense
