/*
 * Holds the parts of a rated exercise together: demonstration, stopwatch, trainer sign-in and
 * rating panels, all around the one level reply in `state`. The parts do not call one another but
 * report back through callbacks: the sign-in opens the rating, and the rating calls submitLevel().
 */
#pragma once

#include "activities/common/trainer_sign_in.h"
#include "activities/rated-motion/demonstration.h"
#include "activities/rated-motion/rating.h"
#include "activities/rated-motion/stopwatch.h"
#include "games/cycle/popups.h"

// rated-motion: the student does a movement exercise after a video or a picture, and a trainer signs in and rates
// it. Every level is a session of its own. Its texts are English in every language.
class PlaygameMoves : public ShellComponent {
public:
    struct State : CourseState {
        APIServer::DataJsonMoves coursesMoves;
    };

    using ShellComponent::ShellComponent;

private:
    // Tells only whether the level number changed, so a lower number counts as NewLevel too.
    enum class Progress { SameLevel, NewLevel };

    void start() override;

    // The exercise
    const APIServer::dataRoundMoves &level() const { return state.coursesMoves.level; }
    // Gives false once the frame has refused the level; the caller must then not announce it.
    bool enterLevel();
    void actionStart();
    void endExercise();
    void actionPopupPerformance();

    // Levels and sessions
    void submitLevel();
    void applyLevelReply(APIServer::DataJsonMoves reply);
    void submitSessionWEB(bool completed);
    void announceLevel(Progress progress);
    // Reads the current reply, so the answer can change as soon as a new one is stored.
    bool isManual() const { return level().type == "manual"; }
    void actionNextCourse();
    void NextClass(APIServer::DataJsonMoves reply);

    // Stands before the members below because they are built in this order, and several are given
    // `state` or its level.
    State &state = shell.state<State>();

    GameFrame frame{scene, shell};
    ResultPoster results{scene, shell, state, Probing::None};
    LevelPopup levelPopup{scene};
    SessionPopup session{frame, results};

    rated_motion::Demonstration demonstration{scene};
    // Lies outside panelButton, so that Start can show while the other controls are hidden, and
    // the other way round.
    Button btnStart{scene, "btnStart"};
    SceneObject panelButton{scene, "panelButton"};
    Button btnPerformance{panelButton, "btnPerformance"};
    Button btnOpenFilePDF{panelButton, "btnOpenFilePDF"};
    Button btnPopUpInstrction{panelButton, "btnPopUpInstrction"};
    Button btnIntructionPerformance{panelButton, "btnIntructionPerformance"};
    // Keeps a reference to the level inside `state`. Replies are assigned over that object, so the
    // reference stays valid and shows the new level.
    rated_motion::Stopwatch stopwatch{scene, panelButton, frame.txtTime, level()};

    rated_motion::NotePopup instruction{scene, "panelInstruction", "popupTxtInstruction", "btnDoneInstruction"};
    Popup panelPerformance{scene, "panelPerformance"};
    rated_motion::ContentPerformance scripPerformance1{panelPerformance, "scripPerformance1"};
    rated_motion::ContentPerformance scripPerformance2{panelPerformance, "scripPerformance2"};
    Button btnDonePerformance{panelPerformance, "btnDonePerformance"};

    // The callback runs when the entries have passed their checks, or at once for a type that has
    // no panel.
    rated_motion::Rating rating{frame, level(), [this] { submitLevel(); }};
    TrainerSignIn trainer{frame, "trainerUsername_M", [this] { rating.showPopuptypeGame(); }};
};
