/*
 * Fills the answer field from on-screen digit keys, passing each tap through integerOf() so that
 * the field holds a plain number.
 */
#include "games/number/arithmetic/key_board_mm.h"

#include "games/number/arithmetic/rules.h"

namespace arithmetic {

KeyBoardMM::KeyBoardMM(SceneObject &parent, Input &field)
    : txtFiled(field), keys(parent, "keys", {.count = 3, .cellSize = {112, 76}, .spacing = {10, 10}}),
      btnclear(parent, "btnclear") {
    for (const QString number : {"1", "2", "3", "4", "5", "6", "7", "8", "9", "", "0"}) {
        Button &key = keys.add();
        key.setText(number);
        key.setVisible(!number.isEmpty());
        key.onTap([this, number] { actionChoice(number); });
    }
    btnclear.onTap(this, &KeyBoardMM::actionClear);
}

void KeyBoardMM::actionChoice(const QString &digit) {
    // Rewriting the parsed value turns "0" and "7" into "7". If integerOf() gives no value, the
    // tap changes nothing.
    if (const std::optional<int> value = integerOf(txtFiled.text() + digit))
        txtFiled.setText(QString::number(*value));
}

} // namespace arithmetic
