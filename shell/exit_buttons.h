#pragma once

#include "engine/objects.h"
#include "shell/shell.h"

// Asks before a screen is left. ExitPopup.qml shows it.
struct ExitPopup {
    explicit ExitPopup(SceneObject &parent) : panel(parent, "panelExit", Layer::ExitPopup) {}

    Blocker panel;
    Popup popUpExitGame{panel, "popUpExitGame", Layer::ExitPopup};
    Button btnExitGame{popUpExitGame, "btnExitGame"};
    Button btnCancel{popUpExitGame, "btnCancel"};
};

// The back, exit and end-of-class actions. Each screen binds those that it needs to its own buttons.
class btnExit : public ShellComponent {
public:
    struct State {
        // The game was entered through the subgame list.
        bool flagSubgame = false;
    };

    // Where the exit popup's button leads.
    enum class Leaves { ToCourseList, ToEditionMenu };

    btnExit(Scene &home, Shell &app) : ShellComponent(home, app) {}
    btnExit(Scene &home, Shell &app, ExitPopup &popup, Leaves leaves, Popup *endOfClass = nullptr);

    void actionExitGame();
    void actionExitClassGame();
    void actionExitSubGame();
    void actionExitClass();
    void actionExitgame();
    void actionDoneRS();
    void actionEndClass();
    void actionExitSJClass();
    void actionBackQV();
    void actionExitgameQV();
    void actionCancel();

private:
    bool cameFromEditionMenu() const { return preferences.get("isQV") != "false"; }
    void ask();

    ExitPopup *exitPopup = nullptr;
    Popup *popUpEndClass = nullptr;
};
