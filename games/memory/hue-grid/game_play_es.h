#pragma once

#include "games/cycle/popups.h"
#include "games/cycle/session_clock.h"
#include "games/memory/hue-grid/grid_views.h"

// hue-grid: the student sees up to six grids of coloured cells and colours one of them by tapping. Six right
// answers in a row earn the next level.
class GamePlayES : public ShellComponent {
public:
    struct State : CourseState {
        APIServer::DataJsonES dataRound;
        hue_grid::TapFlags takesTaps = hue_grid::firstTapFlags;
    };

    using ShellComponent::ShellComponent;

private:
    enum class Step { Idle, Running };

    void start() override;
    void update(float dt) override;

    // Rounds
    const APIServer::DataLevelES &level() const { return state.dataRound.level; }
    const APIServer::DataRoundES &round() const { return level().rounds[indexRound]; }
    bool enterLevel();
    void showGird();
    void startPlay();
    void loadfileAudio(const QString &type);
    Routine downloadUrl(QString url);
    void actionPlay();
    void checkAnswer();
    void actionNext();

    // Levels and sessions
    void actionStop();
    void submitLevel();
    void applyLevelReply(APIServer::DataJsonES reply);
    void announceLevel();
    void actionNextLv();
    void submitSession(bool completed);
    void actionNextCourse();
    void NextClass(APIServer::DataJsonES reply);

    State &state = shell.state<State>();
    Step step = Step::Idle;
    SessionClock clock;
    size_t indexRound = 0;
    int coundCorrect = 0;  // right answers in a row
    bool flagStop = false; // the next level reply ends the session

    AudioSource audioSoucre{engine.sound()};
    RoutineId download = RoutineId::None;

    GameFrame frame{scene, shell};
    ResultPoster results{scene, shell, state, Probing::BeforeEachPost};
    ResultPopup result{scene};
    LevelPopup levelPopup{scene};
    SessionPopup session{frame, results};
    hue_grid::GridViews grids{scene};
    Button btnStart{scene, "btnStart"};
    DiagnosticText txtAnswer{scene, "txtAnswer"};

    FontText FontTextES{scene,
                        {&frame.txtInstruction, &frame.txtLevel, &frame.txtTime, &frame.alert.txtAlert,
                         &session.txtSession, &levelPopup.txtLevelUp, &txtAnswer, &frame.txtScoreTotal,
                         &result.txtCorrect}};
};
