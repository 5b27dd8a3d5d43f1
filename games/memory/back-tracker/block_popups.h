#pragma once

#include "games/memory/back-tracker/rules.h"
#include "shell/shell.h"
#include "shell/small_components.h"

namespace back_tracker {

enum class Ending { LastTrial, TimeOut };

// The two popups with a block's result, one for a level won and one for another try, and the level message that
// either shows once the server has answered.
class BlockPopups : public ShellComponent {
public:
    using ShellComponent::ShellComponent;

    void open(const Tally &tally, Ending ending, int levelNumber);
    void showLevelMessage(int previousNumber, int number);
    void close();

    const AnimatorStates states{{"popUpCorrect-start", Motion::Open}, {"popUpCorrect-Back", Motion::Close}};

    Popup popUpCorrect{scene, "popUpCorrect", Layer::Popup, states};
    Text txtCorrectLevel{popUpCorrect, "txtCorrectLevel"};
    Text txtReponse{popUpCorrect, "txtReponse"};
    Text txtCorrectTotal{popUpCorrect, "txtCorrectTotal"};
    Text textkeep{popUpCorrect, "textkeep"};
    Button btnnext{popUpCorrect, "btnnext"};

    Popup popUpLevelup{scene, "popUpLevelup", Layer::Popup, states};
    Text txtLevelUpTotal{popUpLevelup, "txtLevelUpTotal"};
    Button btnNextLevel{popUpLevelup, "btnNextLevel"};

    SceneObject levelMessage{scene, "levelMessage"};
    Text text{levelMessage, "text"};
    Text txtLevelUpNumber{levelMessage, "txtLevelUpNumber"};

private:
    SceneObject imglv{levelMessage, "imglv"};
    SceneObject imglvUp{levelMessage, "imglvUp"};
    RotationLoading waiting{scene, scene, "loadingLevel"};

    void start() override { close(); }
};

} // namespace back_tracker
