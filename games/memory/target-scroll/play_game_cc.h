#pragma once

#include "games/cycle/popups.h"
#include "games/cycle/session_clock.h"
#include "games/memory/target-scroll/page.h"

// target-scroll: the student taps the targets of a long grid in their order, page after page. The level is judged
// when the clock passes to 2:59 and when it runs out: a page's worth of hits earns the next one.
class PlayGameCC : public ShellComponent {
public:
    struct State : CourseState {
        APIServer::DataJsonCC dataRound;
    };

    using ShellComponent::ShellComponent;

private:
    enum class Step { Idle, Running };

    void start() override;
    void update(float dt) override;

    // Pages
    const APIServer::DataLevelCC &level() const { return state.dataRound.level; }
    void beginCourse();
    bool enterLevel();
    void newPage();
    void actionStart();
    void enter(Step next);
    void actionChoice(int numberGird, Button &btnTouch);
    void actionReplay();

    // Levels and sessions
    bool hasEarnedLevel() const { return countAnswer >= level().no_answers; }
    void submitMidway();
    void submitAtEnd();
    void actionCloseGame2();
    void submitLevelWEB(ResultPoster::OwnRetry onFailure = {});
    void applyLevelReply(APIServer::DataJsonCC reply);
    void actionNextLevel();
    void submitSession(bool completed);
    void actionNextCourse();
    void NextClass(APIServer::DataJsonCC reply);

    State &state = shell.state<State>();
    Step step = Step::Idle;
    SessionClock clock;
    int number = 1;        // the next target
    int countAnswer = 0;   // hits since the level began or was replayed
    int indexScroll = 0;   // hits since the last scroll step
    int rdBg = 0;          // an index of shapeColours
    bool isSumbit = false; // this course's midway test has been sent

    AudioSource audioSource{engine.sound()};

    GameFrame frame{scene, shell};
    ResultPoster results{scene, shell, state, Probing::None};
    LevelPopup levelPopup{scene};
    SessionPopup session{frame, results};
    target_scroll::Page page{scene, std::bind_front(&PlayGameCC::actionChoice, this)};

    Button btnstart{scene, "btnstart"};
    Button btnReplay{scene, "btnReplay"};
    Popup popUpTryLv{scene, "popUpTryLv"};
    Text txtTryLv{popUpTryLv, "txtTryLv"};
    Button btnNextTryLv{popUpTryLv, "btnNextTryLv"};
    DiagnosticText txtAnwser{scene, "txtAnwser"};

    FontText fontzh{scene, {&frame.txtInstruction}};
};
