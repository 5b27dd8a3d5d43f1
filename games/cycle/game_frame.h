#pragma once

#include "shell/alert.h"
#include "shell/exit_buttons.h"
#include "shell/small_components.h"

// The objects that every game's screen has, shown by GameFrame.qml: the header, the instruction, the overlays,
// the alert, and the ways out. A game hides what it does not use.
class GameFrame : public ShellComponent {
public:
    GameFrame(Scene &home, Shell &app);

    // "Basic - Level: 3"
    void showLevel(const QString &course, int number);
    // "Score: 40"
    void showScore(int score);
    // Shows `Panel` and `loading`.
    void showLoading();
    // Tells the student that the level could not be loaded, with a button that leaves, and the log why. A session
    // that a level reply has opened is posted first, as not completed.
    void refuseLevel(const QString &reason);

    Text txtLevel{scene, "txtLevel"};
    Text txtTime{scene, "txtTime"};
    Text txtScoreTotal{scene, "txtScoreTotal"};
    Text txtInstruction{scene, "txtInstruction"};
    Button btnStopGame{scene, "btnStopGame"};

    Blocker Panel{scene, "Panel"};
    Blocker loading{scene, "loading", Layer::Loading};
    Alert alert{scene};

    Popup popUpEndClass{scene, "popUpEndClass", Layer::Alert};
    Button btnEndClass{popUpEndClass, "btnEndClass"};
    ExitPopup exitPopup{scene};
    btnExit exit{scene, shell, exitPopup, btnExit::Leaves::ToCourseList, &popUpEndClass};

private:
    void update(float dt) override;

    RotationLoading spinner{scene, loading, "imgLoading"};
    Button btnOpenExit{scene, "btnExit"};
    Popup popUpUnplayable{scene, "popUpUnplayable", Layer::Alert};
    Button btnLeave{popUpUnplayable, "btnLeave"};
};
