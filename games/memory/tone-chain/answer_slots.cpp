/*
 * Lets the student fill the slots one at a time. Tapping a slot records it in index and opens a
 * picker; the picked value goes to fill, which stores it in arrayAnswer at that index and closes
 * the pickers. The keys are built once and shared by the slots, so index alone tells where a value
 * belongs. setUp must run before a slot is tapped, since kinds and arrayAnswer get their sizes
 * there.
 */
#include "games/memory/tone-chain/answer_slots.h"

namespace tone_chain {
namespace {

struct KindTexts {
    Phrase emptySlot;
    Phrase pickerTitle;
};

const KindTexts &textsOf(Kind kind) {
    static constexpr std::array<KindTexts, 3> texts{{
        {{u"Number", u"Sayı", u"数字"}, {u"SELECT NUMBERS", u"SAYILARI SEÇ", u"选择多个数字"}},
        {{u"Letter", u"Harf", u"字母"}, {u"SELECT ALPHABETS", u"HARFİ SEÇ", u"选择多个字母"}},
        {{u"Colour", u"Renk", u"颜色"}, {u"SELECT COLOURS", u"RENGİ SEÇ", u"选择多种颜色"}},
    }};
    // The rows must stand in the order of Kind's values, which index them.
    return texts[static_cast<int>(kind)];
}

// The view draws a slot by its value, and as empty when it has none.
void showOn(Button &button, const QString &value, const QString &label) {
    button.setLook("value", value);
    button.setText(label);
}

} // namespace

AnswerSlots::AnswerSlots(GameFrame &frame) : ShellComponent(frame.scene, frame.shell), Panel(frame.Panel) {
    for (int slot = 0; slot < mostSlots; ++slot) choices[slot].onTap([this, slot] { showPatterns(slot); });

    for (int number = 1; number <= 10; ++number) addKey(srNumber, QString::number(number), QString::number(number));
    for (const Colour &colour : colours) addKey(srColor, colour.key, say(colour.name));
    addLetterKeys();
    // The typed text is both value and label; if it is empty, fill leaves the slot empty.
    numberRS.btnDone.onTap([this] { fill(numberRS.txtnumber.text(), numberRS.txtnumber.text()); });
}

void AnswerSlots::addKey(Grid &picker, const QString &key, const QString &label) {
    Button &button = picker.add();
    showOn(button, key, label);
    button.onTap([this, key, label] { actionChoice(key, label); });
}

// In the three rows of a keyboard.
void AnswerSlots::addLetterKeys() {
    constexpr double pitch = 112;
    double y = pitch;
    for (const QStringView row : {u"QWERTYUIOP", u"ASDFGHJKL", u"ZXCVBNM"}) {
        // Centres the row: ten letters start at -112 * 9 / 2 = -504 and end at 504, seven start at
        // -336.
        double x = -pitch * static_cast<double>(row.size() - 1) / 2;
        for (const QChar letter : row) {
            addKey(sralphabets, letter, letter);
            // addKey returns nothing, so the new key is fetched as the grid's last. It is placed
            // by hand because the grid's layout is Free.
            Button &key = sralphabets.at(sralphabets.count() - 1);
            key.setSize({100, 100});
            key.setPosition({x, y});
            x += pitch;
        }
        y -= pitch;
    }
    sralphabets.setSize({10 * pitch, 3 * pitch});
}

void AnswerSlots::setUp(const std::vector<QString> &no_items, Numbers entry) {
    numbers = entry;
    kinds.clear();
    for (const QString &name : no_items) kinds.push_back(kindOf(name).value_or(Kind::Numbers));
    // One empty string for each slot, which is how an unfilled slot is recognised.
    arrayAnswer = QStringList(std::ssize(kinds));

    popupPanel2.setVisible(kinds.size() > 3);
    // no_items may name at most mostSlots kinds: a further one would have a value that no button
    // can fill.
    for (size_t slot = 0; slot < mostSlots; ++slot) {
        choices[slot].setVisible(slot < kinds.size());
        if (slot < kinds.size()) showOn(choices[slot], {}, say(textsOf(kinds[slot]).emptySlot));
    }
}

// The slot keeps its value until a pick replaces it.
void AnswerSlots::showPatterns(int slot) {
    index = slot;
    const Kind kind = kinds[slot];
    Panel.show();
    txtSelect.setText(say(textsOf(kind).pickerTitle));
    if (kind == Kind::Numbers && numbers == Numbers::Typed) {
        numberRS.txtnumber.setText({});
        popUpInputNumber.open();
        return;
    }
    showOn(choices[slot], {}, say(textsOf(kind).emptySlot));
    srNumber.setVisible(kind == Kind::Numbers);
    sralphabets.setVisible(kind == Kind::Alphabets);
    srColor.setVisible(kind == Kind::Colours);
    popUpChoiceAnswer.open();
}

void AnswerSlots::actionChoice(const QString &key, const QString &label) {
    // Collects each pick of a letter or colour, replaced ones too; the answer itself is read from
    // values().
    if (kinds[index] != Kind::Numbers) preferences.set("answer", preferences.get("answer") + key);
    fill(key, label);
}

void AnswerSlots::fill(const QString &value, const QString &label) {
    arrayAnswer[index] = value;
    // A colour is stored by its key but shown by its translated name.
    showOn(choices[index], value, value.isEmpty() ? say(textsOf(kinds[index]).emptySlot) : label);
    closePickers();
    Panel.hide();
}

void AnswerSlots::closePickers() {
    popUpChoiceAnswer.close();
    popUpInputNumber.close();
}

} // namespace tone_chain
