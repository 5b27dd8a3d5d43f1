#pragma once

#include "games/cycle/cues.h"
#include "games/cycle/popups.h"
#include "games/cycle/session_clock.h"
#include "games/number/orbit-board/board_view.h"

// orbit-board: each level plays one round type on a board of dots or shapes, against a clock of its own inside
// the session's. Enough right answers by the time that either runs out pass the level.
class PlaygameWC : public ShellComponent {
public:
    struct State : CourseState {
        APIServer::DataJsonSVWC dataRoundSV;
    };

    using ShellComponent::ShellComponent;

private:
    enum class Step { Standing, Instructing, Running };

    void start() override;
    void update(float dt) override;

    // Setting a level up
    int indexLevel() const { return state.dataRoundSV.level.number; }
    const APIServer::DataLevelWC *configuration() const;
    void loadStreamingAsset();
    void applyConfiguration(APIServer::DataJsonWC file);
    bool checkLevel();
    void showNewLevel();
    void showInstruction();
    void actionStart();
    void actionLevelUp();
    void resetRound();
    Routine loadfileAudio(QString type);

    // Playing it
    void showClocks();
    void actionColour(int position);
    void actionPick(int value);
    void actionChoiceColor();
    void react(orbit_board::Outcome outcome);

    // Results
    void submitLevel();
    void applyLevelReply(APIServer::DataJsonSVWC reply);
    void announceLevel();
    void submitSession(bool completed);
    void actionDoneSession();
    void actionNextCourse();
    void NextClass(APIServer::DataJsonSVWC reply);

    State &state = shell.state<State>();
    APIServer::DataJsonWC dataRound;
    std::optional<orbit_board::Round> round;
    Step step = Step::Standing;
    SessionClock levelClock;
    SessionClock sessionClock;
    float timeInstruction = 0; // seconds of the spoken instruction still to come
    int level = 0;             // the number of the level last shown
    int totalIndex = 0;        // its right answers

    AudioSource audioSoucre{engine.sound()};
    const Clip clipCorrect = engine.clip(cues::clipcorrect);
    const Clip clipIncorrect = engine.clip("orbit-board/clipIncorrect");

    GameFrame frame{scene, shell};
    ResultPoster results{scene, shell, state, Probing::BeforeEachPost};
    LevelPopup levelPopup{scene};
    SessionPopup session{frame, results};
    orbit_board::BoardView board{
        scene,
        shell,
        {std::bind_front(&PlaygameWC::actionColour, this), std::bind_front(&PlaygameWC::actionPick, this)}};

    Text txtTimeSession{scene, "txtTimeSession"};
    SceneObject panelButton{scene, "panelButton"};
    Button btnStart{panelButton, "btnStart"};
    Popup panelCongratulation{scene, "panelCongratulation"};
    Button btnCongratulation{panelCongratulation, "btnCongratulation"};

    FontText FontTextWC{scene,
                        {&frame.txtInstruction, &frame.txtLevel, &frame.txtScoreTotal, &frame.alert.txtAlert,
                         &session.txtSession, &levelPopup.txtLevelUp}};
};
