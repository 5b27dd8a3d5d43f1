/*
 * Turns an Arrangement into scene items, or shows a number in their place. Both ways of showing
 * start with cleanDot(), so dots and numeral are never up together and a field can be refilled at
 * will.
 */
#include "games/number/quantity-sense/dot_field.h"

namespace quantity_sense {

DotField::DotField(SceneObject &parent, const QString &name)
    : showDots(parent, name), txtValueDot(parent, name + "Value") {
    txtValueDot.hide();
}

void DotField::createDots(const Arrangement &arrangement) {
    cleanDot();
    showDots.setLayout(arrangement.layout);
    // Free positions count from the centre of the room they were packed in, so the grid must have
    // that size. inGrid() leaves the room unset.
    if (arrangement.layout.constraint == GridLayout::Constraint::Free) showDots.setSize(arrangement.room);
    for (const Dot &dot : arrangement.dots) {
        Button &item = showDots.add();
        item.setInteractable(false);
        item.setSize(arrangement.layout.cellSize);
        item.setScale(dot.scale);
        item.setPosition(dot.position);
        dress(item, dot.colour, dot.shape);
    }
    showDots.show();
}

void DotField::showNumeral(int quantity) {
    cleanDot();
    txtValueDot.setText(QString::number(quantity));
    txtValueDot.show();
}

void DotField::cleanDot() {
    // Cheap to repeat: once the view clock is over, TestGenerator::update() comes here every
    // frame.
    if (showDots.count() > 0) showDots.clear();
    showDots.hide();
    txtValueDot.hide();
}

void dress(SceneObject &object, Colour colour, Shape shape) {
    constexpr std::array<const char *, colourCount> hues{"black", "blue",   "green", "orange",
                                                         "pink",  "purple", "red",   "yellow"};
    object.setLook("hue", hues.at(static_cast<size_t>(colour)));
    object.setLook("rectangle", shape == Shape::Rectangle);
}

} // namespace quantity_sense
