#pragma once

#include "activities/rated-motion/rating_lists.h"
#include "games/cycle/game_frame.h"

namespace rated_motion {

// The panels in which the trainer rates an exercise, by the level's type: a number, a posture and then a force, or
// none at all. A panel stays open until the rating is cleared, so that it can be sent again after a failure.
class Rating {
public:
    // `current` is the level being played, whichever that is at the time.
    Rating(GameFrame &frame, const APIServer::dataRoundMoves &current, std::function<void()> onRated);

    void showPopuptypeGame();
    // Closes the panels and forgets what was entered.
    void clear();
    void addTo(Form &form) const;

private:
    void actionNumericalOption();
    void actionDescriptiveOption1();
    void actionDescriptiveOption2();

    Scene &scene;
    Alert &alert;
    const APIServer::dataRoundMoves &level;
    const std::function<void()> submit;

    const AnimatorStates slides{{"popUpOption3", Motion::Open}, {"popUpOption3-Back", Motion::Close}};
    NotePopup criterion{scene, "popupIntruction", "txtPopupInstruction", "btnCloseIntruction"};

    Popup panelNumerical{scene, "panelNumerical", Layer::Popup, slides};
    Text txtInstructionNumerical{panelNumerical, "txtInstructionNumerical"};
    Input txtnumber{panelNumerical, "txtnumber"};
    Button btnNumericalOption{panelNumerical, "btnNumericalOption"};
    Button btnClearNumerical{panelNumerical, "btnClearNumerical"};

    Popup panelDescriptive1{scene, "panelDescriptive1", Layer::Popup, slides};
    Text txtDescriptionPosture{panelDescriptive1, "txtDescriptionPosture"};
    OptionList scripPosture{panelDescriptive1, "scripPosture", postureLayouts, criterion};
    Button btnDescriptiveOption1{panelDescriptive1, "btnDescriptiveOption1"};
    Button btnClearPosture{panelDescriptive1, "btnClearPosture"};

    Popup panelDescriptive2{scene, "panelDescriptive2", Layer::Popup, slides};
    Text txtDescriptionForce{panelDescriptive2, "txtDescriptionForce"};
    OptionList scripForce{panelDescriptive2, "scripForce", forceLayouts, criterion};
    Button btnDescriptiveOption2{panelDescriptive2, "btnDescriptiveOption2"};
    Button btnClearForce{panelDescriptive2, "btnClearForce"};
};

} // namespace rated_motion
