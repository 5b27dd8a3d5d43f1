#pragma once

#include "games/cycle/popups.h"
#include "games/cycle/session_clock.h"
#include "games/number/quantity-sense/boards.h"
#include "games/number/quantity-sense/view_clock.h"

// quantity-sense: dots are shown for a moment, and the student says from memory which of two quantities was
// larger, or where one lies among reference quantities. Nine right answers in a row earn the next level.
class TestGenerator : public ShellComponent {
public:
    struct State : CourseState {
        // The reply that began the course, with the id of the level being played.
        APIServer::DataJsonDot courses;
    };

    using ShellComponent::ShellComponent;

private:
    enum class Step { Standing, Running };

    void start() override;
    void update(float dt) override;

    // The configuration
    void loadStreamingAsset(APIServer::CongfixGameDot file);
    bool checkLevel();
    // Only once checkLevel() has passed.
    const quantity_sense::Level &level() const { return dataRound.level[indexLevel]; }
    void showCourse();
    void showInstruction();

    // Trials
    // Before a level's first trial.
    void announceViewTime();
    void actionStart();
    void GenerateDots();
    void cleanDots();
    void playInstruction();
    Routine playDownload(QString address);
    void checkAnswer(int choice);
    void actionNext();

    // Levels and sessions
    void actionStopSession();
    void submitLevel();
    void applyLevelReply(APIServer::DataJsonDot reply);
    void announceLevel();
    void actionNextLevel();
    void submitSessionWEB(bool completed);
    void actionNextCourse();
    void NextClass(APIServer::DataJsonDot reply);

    State &state = shell.state<State>();
    APIServer::CongfixGameDot dataRound;
    APIServer::DataJsonDot dataRoundServer; // the last level reply
    int indexLevel = state.courses.level.number;
    Step step = Step::Standing;
    SessionClock clock;
    quantity_sense::ViewClock viewClock;
    int rightChoice = 0;  // the side or the zone, from 0 at the left
    int coundCorrect = 0; // right answers in a row

    AudioSource audioSource{engine.sound()};
    AudioSource voice{engine.sound()};
    RoutineId download = RoutineId::None;

    GameFrame frame{scene, shell};
    ResultPoster results{scene, shell, state, Probing::BeforeEachPost};
    ResultPopup result{scene};
    LevelPopup levelPopup{scene};
    SessionPopup session{frame, results};
    quantity_sense::ComparisonBoard comparison{scene, shell};
    quantity_sense::EstimateBoard estimate{scene, shell};

    Button btnStart{scene, "btnStart"};
    Text txtTiming{scene, "txtTiming"};
    DiagnosticText txtValueCount{scene, "txtValueCount"};

    FontText FontTextDOT{scene,
                         {&frame.txtInstruction, &frame.txtTime, &txtTiming, &frame.txtScoreTotal,
                          &result.txtCorrect, &frame.txtLevel, &session.txtTitleSession, &session.txtSession,
                          &levelPopup.txtLevelUp, &frame.alert.txtAlert, &txtValueCount}};
};
