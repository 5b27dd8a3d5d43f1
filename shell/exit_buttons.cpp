/*
 * Decides which scene each way out of a screen leads to, from the "isQV" preference, the subgame
 * flag and the popups handed to the constructor. Screens with an exit popup are asked first, and
 * its button then does the leaving.
 */
#include "shell/exit_buttons.h"

// Keeps the addresses of both popups, so they must outlive this object, as in ClassQV, where
// exitPopup is declared before exit.
btnExit::btnExit(Scene &home, Shell &app, ExitPopup &popup, Leaves leaves, Popup *endOfClass)
    : ShellComponent(home, app), exitPopup(&popup), popUpEndClass(endOfClass) {
    popup.btnExitGame.onTap(this,
                            leaves == Leaves::ToCourseList ? &btnExit::actionExitgame : &btnExit::actionExitgameQV);
    popup.btnCancel.onTap(this, &btnExit::actionCancel);
}

void btnExit::actionExitGame() {
    // Every value of "isQV" other than "false" counts as coming from the edition menu.
    engine.loadScene(cameFromEditionMenu() ? scenes::categoryMenu : scenes::signIn);
    qCDebug(shellLog) << "exit game 1";
}

void btnExit::actionExitClassGame() {
    engine.loadScene(shell.state<State>().flagSubgame ? scenes::subgameList : scenes::gameList);
}

void btnExit::actionExitSubGame() {
    qCDebug(shellLog) << "exit game 2";
    engine.loadScene(scenes::gameList);
}

void btnExit::actionExitClass() {
    qCDebug(shellLog) << "exit game 3";
    engine.loadScene(scenes::subgameList);
}

void btnExit::actionExitgame() {
    engine.loadScene(scenes::courseList);
}

void btnExit::actionDoneRS() {
    qCDebug(shellLog) << "exit game 4";
    // The end-of-class popup opens only if the screen supplied one and a game is complete;
    // otherwise the screen is left at once.
    if (popUpEndClass && shell.isAnyGameComplete())
        popUpEndClass->open();
    else
        engine.loadScene(cameFromEditionMenu() ? scenes::categoryMenu : scenes::gameList);
}

void btnExit::actionEndClass() {
    qCDebug(shellLog) << "exit game 5";
    // Unlike actionDoneRS(), this also goes to the category menu when only the settings name the
    // edition.
    const bool toEditionMenu = cameFromEditionMenu() || shell.settings.isTesvinEdition();
    engine.loadScene(toEditionMenu ? scenes::categoryMenu : scenes::gameList);
}

void btnExit::actionExitSJClass() {
    qCDebug(shellLog) << "exit game 7";
    ask();
}

void btnExit::actionBackQV() {
    qCDebug(shellLog) << "exit game 6";
    if (exitPopup)
        ask();
    else
        engine.loadScene(scenes::categoryMenu);
}

void btnExit::actionExitgameQV() {
    engine.loadScene(scenes::categoryMenu);
}

void btnExit::actionCancel() {
    if (exitPopup) exitPopup->panel.hide();
}

void btnExit::ask() {
    // The pointer is null on screens built with the two-argument constructor.
    if (!exitPopup) return;
    exitPopup->panel.show();
    exitPopup->popUpExitGame.open();
}
