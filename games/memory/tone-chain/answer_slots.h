#pragma once

#include "games/cycle/game_frame.h"
#include "games/cycle/keypad.h"
#include "games/memory/tone-chain/rules.h"

namespace tone_chain {

// A round's answer slots and the four pickers that fill them: numbers, a keypad, letters and colours.
class AnswerSlots : public ShellComponent {
public:
    enum class Numbers { Picked, Typed };

    explicit AnswerSlots(GameFrame &frame);

    // Empty slots of the given kinds, which must be known ones.
    void setUp(const std::vector<QString> &no_items, Numbers entry);
    void closePickers();

    // One value for each slot; empty while the slot is.
    const QStringList &values() const { return arrayAnswer; }

    SceneObject popUpChoice{scene, "popUpChoice"};
    Popup popUpChoiceAnswer{scene, "popUpChoiceAnswer"};
    Text txtSelect{popUpChoiceAnswer, "txtSelect"};

private:
    void addKey(Grid &picker, const QString &key, const QString &label);
    void addLetterKeys();
    void showPatterns(int slot);
    void actionChoice(const QString &key, const QString &label);
    void fill(const QString &value, const QString &label);

    Blocker &Panel;
    SceneObject popupPanel3{popUpChoice, "popupPanel3"};
    SceneObject popupPanel2{popUpChoice, "popupPanel2"};
    std::array<Button, mostSlots> choices{{{popupPanel3, "choice1"},
                                           {popupPanel3, "choice2"},
                                           {popupPanel3, "choice3"},
                                           {popupPanel2, "choice4"},
                                           {popupPanel2, "choice5"}}};

    Grid srNumber{popUpChoiceAnswer, "scrollNumber", {.count = 5, .cellSize = {170, 150}, .spacing = {20, 20}}};
    Grid srColor{popUpChoiceAnswer, "scrollColor", {.count = 4, .cellSize = {230, 150}, .spacing = {20, 20}}};
    Grid sralphabets{popUpChoiceAnswer, "scrollAphabets", {.constraint = GridLayout::Constraint::Free}};
    Popup popUpInputNumber{scene, "popUpInputNumber"};
    Keypad numberRS{popUpInputNumber};

    std::vector<Kind> kinds;
    Numbers numbers = Numbers::Picked;
    QStringList arrayAnswer;
    int index = 0; // the slot opened last
};

} // namespace tone_chain
