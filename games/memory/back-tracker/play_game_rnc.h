#pragma once

#include "games/cycle/popups.h"
#include "games/cycle/session_clock.h"
#include "games/memory/back-tracker/block_popups.h"

// back-tracker: in each trial a cell flashes and a letter is spoken, and the student tells when either is the same
// as one, two or three trials back. A level is one block; 90 % of its targets without a false alarm earn the next.
class PlayGameRNC : public ShellComponent {
public:
    struct State : CourseState {
        APIServer::DataJsonRNC dataRound;
    };

    using ShellComponent::ShellComponent;

private:
    enum class Step { Idle, Running };

    // One of the two things to keep track of, with the ways to respond to it.
    struct Modality {
        const char *type; // of a level that trains it alone
        Qt::Key key;
        bool APIServer::DataTrialsRNC::*isTarget;
        Button button;
        Text mark;
        bool isTouch = false; // the trial shown last still takes a response
    };

    void start() override;
    void update(float dt) override;

    // Blocks
    const APIServer::DataLevelRNC &level() const { return state.dataRound.level; }
    void makeBoard();
    void beginCourse();
    void enterLevel();
    bool checkLevel();
    void textInstruction();
    void soundInstruction();
    void actionStart();
    void showTrial(const APIServer::DataTrialsRNC &trial);
    void respond(Modality &modality);
    void offerResponses();
    void endBlock(back_tracker::Ending ending);

    // Levels and sessions
    void applyLevelReply(APIServer::DataJsonRNC reply);
    void actionNextRound();
    void submitSession();
    void actionNextCourse();
    void NextClass(APIServer::DataJsonRNC reply);

    State &state = shell.state<State>();
    Step step = Step::Idle;
    SessionClock clock;
    back_tracker::Tally tally;
    size_t index = 0;      // trials shown so far
    float timing = 0;      // seconds to the next trial
    float timingSound = 0; // seconds left of the spoken instruction

    AudioSource audioSource{engine.sound()};
    QHash<QString, Clip> letterClips;

    GameFrame frame{scene, shell};
    ResultPoster results{scene, shell, state, Probing::None};
    back_tracker::BlockPopups popups{scene, shell};
    SessionPopup session{frame, results};

    Button btnstart{scene, "btnstart"};
    SceneObject board{scene, "board"};
    std::array<std::optional<SceneObject>, back_tracker::boardCells> cells;
    const AnimatorStates markStates{{"imgCorrect-Start", Motion::Effect}};
    Modality position{"position",
                      Qt::Key_P,
                      &APIServer::DataTrialsRNC::position_answer,
                      {scene, "btnAnswerPostion"},
                      {scene, "imgPostionCorret", markStates}};
    Modality sound{"audio",
                   Qt::Key_S,
                   &APIServer::DataTrialsRNC::audio_answer,
                   {scene, "btnAnswerSound"},
                   {scene, "imgAudioCorret", markStates}};
    DiagnosticText txtAnwser{scene, "txtAnwser"};

    FontText FontTextRNC{scene,
                         {&frame.txtInstruction, &frame.txtTime, &frame.txtLevel, &session.txtTitleSession,
                          &session.txtSession, &frame.alert.txtAlert, &txtAnwser, &frame.txtScoreTotal,
                          &popups.txtCorrectTotal, &popups.txtCorrectLevel, &popups.txtReponse, &popups.textkeep,
                          &popups.txtLevelUpNumber, &popups.txtLevelUpTotal, &popups.text}};
};
