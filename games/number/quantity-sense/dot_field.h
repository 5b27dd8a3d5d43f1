#pragma once

#include "games/number/quantity-sense/dots.h"

namespace quantity_sense {

// A dot field or a reference panel: it shows one quantity, as dots or as a numeral. DotField.qml draws it.
class DotField {
public:
    // Its numeral's name is `name` followed by "Value".
    DotField(SceneObject &parent, const QString &name);

    void createDots(const Arrangement &arrangement);
    void showNumeral(int quantity);
    void cleanDot();

    Grid showDots;
    Text txtValueDot;
};

// Tells the view of a dot, or of a button that pictures one, what to draw.
void dress(SceneObject &object, Colour colour, Shape shape);

} // namespace quantity_sense
