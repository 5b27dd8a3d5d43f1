/*
 * Wires the keys to the field, making them in the order 1 to 9 and then 0.
 */
#include "games/cycle/keypad.h"

Keypad::Keypad(SceneObject &parent)
    : txtnumber(parent, "txtnumber"),
      keys(parent, "keys", {.count = 5, .cellSize = {120, 110}, .spacing = {16, 16}}),
      btnClear(parent, "btnKeypadClear"), btnDone(parent, "btnKeypadDone") {
    for (const QChar digit : QStringView(u"1234567890")) {
        Button &key = keys.add();
        key.setText(digit);
        // The digit is captured by value, since taps come long after the loop has ended.
        key.onTap([this, digit] { txtnumber.setText(txtnumber.text() + digit); });
    }
    btnClear.onTap([this] { txtnumber.setText({}); });
}
