#pragma once

#include "games/cycle/popups.h"
#include "games/cycle/result_timer.h"
#include "games/cycle/session_clock.h"
#include "games/memory/digit-flash/sr_number_tk.h"

// digit-flash: numbers flash one by one at random places, and the student types them back into up to seven
// slots. Six right answers in a row earn the next level.
class PlaygameTK : public ShellComponent {
public:
    struct State : CourseState {
        APIServer::DataJsonTK dataRound;
    };

    using ShellComponent::ShellComponent;

private:
    enum class Step { Idle, Running };

    void start() override;
    void update(float dt) override;

    // Rounds
    const APIServer::DataLevelTK &level() const { return state.dataRound.level; }
    const APIServer::DataRoundsTK &round() const { return level().rounds[rounds[indexRound]]; }
    bool enterLevel();
    void configRound();
    Routine downloadUrl(QString url);
    void beginRound();
    void flashSequence(float dt);
    void flash(const QString &item);
    void openSlots();
    void actionStart();
    void checkAnswer();
    void actionNext();

    // Levels and sessions
    void actionStopGame();
    void submitLevel();
    void applyLevelReply(APIServer::DataJsonTK reply);
    void announceLevel();
    void submitSession();
    void actionNextCourse();
    void NextClass(APIServer::DataJsonTK reply);

    State &state = shell.state<State>();
    // Seconds between two numbers. The first level's interval holds for the whole visit.
    const float timing = static_cast<float>(level().timing);
    Step step = Step::Idle;
    SessionClock clock;
    ResultTimer resultTimer;
    std::vector<size_t> rounds; // the level's rounds that can be played
    size_t indexRound = 0;      // in `rounds`
    size_t indexParent = 0;     // the next number to flash
    float timestart = 0;        // seconds since the round began
    float timeHidden = 0;       // seconds since the last number, or since the lead-in ended
    bool isSound = false;       // the slots are still to be opened
    int countAnswer = 0;        // right answers in a row
    QString strItem;

    AudioSource audioSource{engine.sound()};
    Clip soundClip;
    RoutineId download = RoutineId::None;

    GameFrame frame{scene, shell};
    ResultPoster results{scene, shell, state, Probing::BeforeEachPost};
    ResultPopup result{scene, ResultPopup::Closing::ByItself};
    LevelPopup levelPopup{scene};
    SessionPopup session{frame, results};
    digit_flash::srNumberTK answer{frame};

    Button btnstart{scene, "btnstart"};
    Text txtNumber{scene, "txtNumber"};
    DiagnosticText txtAnwser{scene, "txtAnwser"};

    FontText FontTextTK{scene,
                        {&frame.txtInstruction, &frame.txtTime, &frame.txtLevel, &frame.alert.txtAlert,
                         &session.txtSession, &levelPopup.txtLevelUp, &txtAnwser, &result.txtScore,
                         &result.txtCorrect, &session.txtTitleSession, &frame.txtScoreTotal}};
};
