#pragma once

#include "engine/grid.h"

namespace arithmetic {

// The keys of the answer popup, laid out like a telephone's. The field always holds a whole number without
// leading zeros, or nothing.
class KeyBoardMM {
public:
    KeyBoardMM(SceneObject &parent, Input &field);

    void actionClear() { txtFiled.setText({}); }

private:
    void actionChoice(const QString &digit);

    Input &txtFiled;
    Grid keys;
    Button btnclear;
};

} // namespace arithmetic
