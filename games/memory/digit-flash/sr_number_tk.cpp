/*
 * Runs the answer slots: tapping one opens the keypad on it, Done stores the text in arrayAnwser,
 * and offerSlots then decides which slots take taps. setUp must run before a tap is handled,
 * because it sizes the list that the handlers index.
 */
#include "games/memory/digit-flash/sr_number_tk.h"

namespace digit_flash {
namespace {

constexpr int slotsPerRow = 3;
constexpr Phrase placeholder{.en = u"Enter text...", .tr = u"Yazı gir...", .zh = u"输入文本…"};

} // namespace

srNumberTK::srNumberTK(GameFrame &frame) : ShellComponent(frame.scene, frame.shell), Panel(frame.Panel) {
    for (int slot = 0; slot < mostSlots; ++slot) choices[slot].onTap([this, slot] { actionChoice(slot); });
    keypad.txtnumber.setPlaceholder(say(placeholder));
    keypad.btnClear.onTap(this, &srNumberTK::actionClear);
    keypad.btnDone.onTap(this, &srNumberTK::actionDone);
}

void srNumberTK::setUp(int no_items) {
    arrayAnwser = QStringList(no_items);
    // With 4 slots the first two rows show, as 0 and 3 are below 4, and the third, starting at 6,
    // is hidden.
    for (int row = 0; row < std::ssize(rows); ++row) rows[row].setVisible(row * slotsPerRow < no_items);
    for (int slot = 0; slot < mostSlots; ++slot) {
        choices[slot].setVisible(slot < no_items);
        choices[slot].setText({});
        choices[slot].setLook("opened", false);
    }
    offerSlots();
}

void srNumberTK::actionChoice(int slot) {
    if (slot > 0 && arrayAnwser[slot - 1].isEmpty()) {
        qCDebug(gameLog) << "chon so phia truoc";
        return;
    }
    index = slot;
    choices[slot].setLook("opened", true);
    keypad.txtnumber.setText({});
    Panel.show();
    popUpChoiceAnswer.open();
}

void srNumberTK::actionClear() {
    // Emptying a slot closes the one after it; entries further right are kept.
    arrayAnwser[index].clear();
    offerSlots();
}

void srNumberTK::actionDone() {
    arrayAnwser[index] = keypad.txtnumber.text();
    qCDebug(gameLog) << arrayAnwser;
    choices[index].setText(arrayAnwser[index]);
    popUpChoiceAnswer.close();
    Panel.hide();
    offerSlots();
}

// A slot takes taps once the one before it has been filled, and is offered as a button only then.
void srNumberTK::offerSlots() {
    // The size test comes before the read: with 3 slots, slot 3 reads entry 2, while slots 4 to 6
    // stop at the test.
    for (int slot = 0; slot < mostSlots; ++slot)
        choices[slot].setInteractable(slot == 0 ||
                                      (slot <= arrayAnwser.size() && !arrayAnwser[slot - 1].isEmpty()));
}

} // namespace digit_flash
