#pragma once

#include "games/cycle/game_frame.h"
#include "games/cycle/keypad.h"
#include "games/memory/digit-flash/rules.h"

#include <array>

namespace digit_flash {

// A round's answer slots and the keypad that fills them from left to right.
class srNumberTK : public ShellComponent {
public:
    explicit srNumberTK(GameFrame &frame);

    // Shows from 1 to `mostSlots` empty slots.
    void setUp(int no_items);

    // What was typed into each slot; empty while the slot is.
    const QStringList &entries() const { return arrayAnwser; }

    SceneObject popUpChoice{scene, "popUpChoice"};
    Popup popUpChoiceAnswer{scene, "popUpChoiceAnswer"};

private:
    void actionChoice(int slot);
    void actionClear();
    void actionDone();
    void offerSlots();

    Blocker &Panel;
    std::array<SceneObject, 3> rows{
        {{popUpChoice, "popUpchoice1"}, {popUpChoice, "popUpchoice2"}, {popUpChoice, "popUpchoice3"}}};
    std::array<Button, mostSlots> choices{{{rows[0], "choice1"},
                                           {rows[0], "choice2"},
                                           {rows[0], "choice3"},
                                           {rows[1], "choice4"},
                                           {rows[1], "choice5"},
                                           {rows[1], "choice6"},
                                           {rows[2], "choice7"}}};
    Keypad keypad{popUpChoiceAnswer};

    QStringList arrayAnwser;
    int index = 0; // the slot being edited
};

} // namespace digit_flash
