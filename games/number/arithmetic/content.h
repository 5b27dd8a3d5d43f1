#pragma once

#include "games/cycle/cues.h"
#include "games/cycle/popups.h"
#include "games/cycle/session_clock.h"
#include "games/number/arithmetic/key_board_mm.h"
#include "games/number/arithmetic/square_grid.h"

// arith-plus, arith-minus and arith-times: a level is a list of grids of numbers, each played against a clock of
// its own. The student types answers into squares or taps pairs, and the server decides on the next level.
class Content : public ShellComponent {
public:
    struct State : CourseState {
        APIServer::DataJsonMM dataround;
        arithmetic::MathType mathType = arithmetic::MathType::Add;
    };

    using ShellComponent::ShellComponent;

private:
    enum class Step { Standing, Running };

    void start() override;
    void update(float dt) override;

    // Round types
    const APIServer::levelMM &levelData() const { return state.dataround.level; }
    void setupType();
    void timeRound();
    void actionStart();
    void playRound(float dt);
    void checkAnswertType();
    void showNextType();
    void closeRoundPopups();
    void actionNextType();

    // Answers
    void actionSquare(int index);
    void actionaddAnswer();
    void actionClosePopupInput();
    void closeInput(const QString &animatorState);
    void actionAnswerTypeB(int index);
    void actionSkip();
    void countRightAnswer();
    // Before Start no square takes a tap, and none is offered as a button that would.
    void showSquares() { grid.show(round, square, step == Step::Running); }

    // Levels and sessions
    bool acceptLevel();
    void actionDoneLevel();
    void submitLevel();
    void adopt(APIServer::DataJsonMM reply);
    void applyLevelReply(APIServer::DataJsonMM reply);
    void announceLevel();
    void submitSession();
    void actionNextCourse();
    void NextClass(APIServer::DataJsonMM reply);

    State &state = shell.state<State>();
    Step step = Step::Standing;
    SessionClock roundClock;
    SessionClock sessionClock;
    arithmetic::Round round{state.mathType};
    arithmetic::RevealTimer revealTimer;
    size_t indexType = 0;
    int level = 0; // the number last shown
    int correct_answers = 0;
    std::optional<int> square;  // the one whose answer is being typed
    bool flagIncorrect = false; // the outcome's button goes back to the round type

    AudioSource audioSoucre{engine.sound()};
    const Clip clipError = engine.clip("arithmetic/clipError");
    const Clip clipSquare = engine.clip("arithmetic/clipSquare");
    const Clip clipSquareTypeB = engine.clip("arithmetic/clipSquareTypeB");
    const Clip clipCorrect = engine.clip(cues::clipcorrect);

    GameFrame frame{scene, shell};
    ResultPoster results{scene, shell, state, Probing::BeforeEachPost};
    LevelPopup levelPopup{scene};
    SessionPopup session{frame, results};
    arithmetic::SquareGrid grid{scene, std::bind_front(&Content::actionSquare, this)};

    Text txtSessionTime{scene, "txtSessionTime"};
    Button btnStart{scene, "btnStart"};
    Button btnSkip{scene, "btnSkip"};

    Popup popupInputText{scene,
                         "popupInputText",
                         Layer::Popup,
                         {{"PopupInputMM-start", Motion::Open},
                          {"PopupInputMM-Back", Motion::Close},
                          {"PopupInputMM-backStop", Motion::Close}}};
    Text txtTitleInput{popupInputText, "txtTitleInput"};
    Input txtInput{popupInputText, "txtInput"};
    arithmetic::KeyBoardMM keypad{popupInputText, txtInput};
    Button btnSubmitInput{popupInputText, "btnSubmitInput"};
    Button btnClosePopupInput{popupInputText, "btnClosePopupInput"};

    Popup popupEndType{scene,
                       "popupEndType",
                       Layer::Popup,
                       {{"popupEndType-Start", Motion::Open}, {"popupEndType", Motion::Close}}};
    Text txtEndType{popupEndType, "txtEndType"};
    Button btnNextType{popupEndType, "btnNextType"};
    // Stands in for `btnSkip` while this popup covers it.
    Button btnSkipEndType{popupEndType, "btnSkipEndType"};

    Popup popupBonus{
        scene, "popupBonus", Layer::Popup, {{"PopupBonus-Start", Motion::Open}, {"PopupBonus-End", Motion::Close}}};
    Text txtTitleBonus{popupBonus, "txtTitleBonus"};
    Text txtPonitBonus{popupBonus, "txtPonitBonus"};
    Button btnDoneBonus{popupBonus, "btnDoneBonus"};

    Popup popUpCongratulation{scene, "popUpCongratulation"};
    Text txtTextCongratulation{popUpCongratulation, "txtTextCongratulation"};
    Button btnCongratulation{popUpCongratulation, "btnCongratulation"};

    FontText FontTextMM{scene,
                        {&frame.txtInstruction, &frame.txtTime, &txtSessionTime, &frame.txtLevel,
                         &frame.txtScoreTotal, &txtTitleInput, &txtInput, &txtEndType, &levelPopup.txtLevelUp,
                         &session.txtTitleSession, &session.txtSession, &txtTitleBonus, &txtPonitBonus,
                         &frame.alert.txtAlert, &txtTextCongratulation}};
};
