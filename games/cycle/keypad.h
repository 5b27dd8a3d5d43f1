#pragma once

#include "engine/grid.h"

// Ten digit keys that type into a field, Clear, which empties it, and Done. Keypad.qml shows it; what Done
// does is the game's.
class Keypad {
public:
    explicit Keypad(SceneObject &parent);

    Input txtnumber;
    Grid keys;
    Button btnClear;
    Button btnDone;
};
