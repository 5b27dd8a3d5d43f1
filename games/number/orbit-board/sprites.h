#pragma once

// How the values of a board look, and what they are called. Token.qml draws each picture.

#include "shell/phrase.h"

namespace orbit_board {

struct Sprite {
    QString picture;
    QString hue; // a key of Token.qml's colours; empty for a plain picture
    Phrase name;
};

// A value as the level's "item" shows it.
Sprite itemSprite(int value, const QString &item);
Sprite rectangleSprite(int value);
// The value's shape without its colour, which would give the key away.
Sprite keySprite(int value);
Sprite blackSprite();

} // namespace orbit_board
