#pragma once

#include "games/cycle/popups.h"
#include "games/cycle/result_timer.h"
#include "games/cycle/session_clock.h"
#include "games/memory/symbol-shift/symbol_board.h"

// symbol-shift: a grid shows up to three symbols, a voice says how they move, and the student taps on a blank
// grid where they end up. A round may have several such steps, which are answered together. Six right answers in
// a row earn the next level.
class PlayGameDP : public ShellComponent {
public:
    struct State : CourseState {
        APIServer::DataJsonDP dataRound;
        // Seconds until the next word may start. What a step's last word leaves delays the next step's first.
        float timeSound = 0;
    };

    using ShellComponent::ShellComponent;

private:
    // The answer is given in `Symbols`, once no step is left.
    enum class Step { Idle, LeadIn, Symbols, Instruction, HandOver };
    enum class Showing { Instruction, Grid };
    using Face = symbol_shift::SymbolBoard::Face;

    void start() override;
    void update(float dt) override;

    // Rounds
    const APIServer::DataLevelDP &level() const { return state.dataRound.level; }
    const std::vector<APIServer::DataRoundsDP> &round() const { return level().rounds[rounds[indexRoundParent]]; }
    const APIServer::DataRoundsDP &child() const { return round()[indexRoundChild]; }
    bool enterLevel();
    void configGame();
    void beginRound();
    void show(Showing showing);
    void playPhase(float dt);
    void configshowGird();
    void showSymbols();
    void beginInstruction();
    void speak(float dt);
    void handOver();

    // Answers
    void actionStart();
    void actionChoice(const QString &cell, Button &btnTouch);
    void actionClear();
    void actionReplay();
    void checkAnswer();
    void endResult();
    void actionNext();

    // Levels and sessions
    void submitLevel();
    void applyLevelReply(APIServer::DataJsonDP reply);
    void announceLevel(int played);
    void actionNextLevel();
    void submitSession();
    void actionNextCourse();
    void NextClass(APIServer::DataJsonDP reply);

    State &state = shell.state<State>();
    Step step = Step::Idle;
    SessionClock clock;
    ResultTimer resultTimer;
    std::vector<size_t> rounds;  // the level's rounds that can be played, by their place in it
    size_t indexRoundParent = 0; // the round, in `rounds`
    size_t indexRoundChild = 0;  // its step
    size_t indexSound = 0;       // the step's next word
    float timeOfShowInstructions = 0;
    float timeOfPositions = 0;
    float timeOfInstructions = 0;
    std::vector<QString> arrayAnswer;       // the expected cells of the steps so far
    std::vector<QString> arrayAnswerChoice; // the tapped ones
    QString strAnwser;
    bool isClearAnwse = false; // the answer was cleared, and the steps must not play again
    bool isReplay = false;
    int countAnswer = 0; // right answers in a row

    AudioSource audioSource{engine.sound()};
    const Clip clipRemember = engine.clip("symbol-shift/clipRemember");

    GameFrame frame{scene, shell};
    ResultPoster results{scene, shell, state, Probing::BeforeEachPost};
    ResultPopup result{scene, ResultPopup::Closing::ByItself};
    LevelPopup levelPopup{scene};
    SessionPopup session{frame, results};
    symbol_shift::SymbolBoard board{scene, std::bind_front(&PlayGameDP::actionChoice, this)};

    Button btnstart{scene, "btnstart"};
    Button btnClear{scene, "btnClear"};
    Button btnReplay{scene, "btnReplay"};
    DiagnosticText txtAnwser{scene, "txtAnwser"};

    FontText FontTextDP{scene,
                        {&frame.txtInstruction, &frame.txtTime, &frame.txtLevel, &result.txtScore,
                         &frame.alert.txtAlert, &session.txtTitleSession, &session.txtSession,
                         &levelPopup.txtLevelUp, &txtAnwser, &result.txtCorrect, &frame.txtScoreTotal}};
};
