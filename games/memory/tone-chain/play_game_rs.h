#pragma once

#include "games/cycle/popups.h"
#include "games/cycle/result_timer.h"
#include "games/cycle/session_clock.h"
#include "games/memory/tone-chain/answer_slots.h"

// tone-chain: the student hears a sequence of numbers, letters or colours in up to five groups, and fills the
// answer slots from memory. Six right answers in a row earn the next level.
class PlayGameRS : public ShellComponent {
public:
    struct State : CourseState {
        APIServer::DataJsonRS dataRound;
        // Seconds since the last item sounded. It is never reset, so only the first round of a run waits for it
        // after its lead-in.
        float timeSound = 0;
    };

    using ShellComponent::ShellComponent;

private:
    enum class Step { Standing, Running };

    void start() override;
    void update(float dt) override;

    // Rounds
    const APIServer::DataLevel &level() const { return state.dataRound.level; }
    const APIServer::DataRounds &round() const { return level().rounds[rounds[indexRound]]; }
    bool enterLevel();
    void configRound();
    void listen();
    void playSequence(float dt);
    void playItem(const QString &item);
    void askForAnswer();
    Routine downloadUrl(QString url);
    void actionStart();
    void checkAnswer();
    void actionNext();

    // Levels and sessions
    void actionStopGame();
    void submitLevel();
    void applyLevelReply(APIServer::DataJsonRS reply);
    void announceLevel();
    void actionNextLevel();
    void submitSession(bool completed);
    void actionNextCourse();
    void NextClass(APIServer::DataJsonRS reply);

    State &state = shell.state<State>();
    Step step = Step::Standing;
    SessionClock clock;
    ResultTimer resultTimer;
    std::vector<size_t> rounds; // the level's rounds that can be played
    size_t indexRound = 0;      // in `rounds`
    size_t indexParent = 0;     // the group being played
    size_t indexChild = 0;      // its next item
    float timeStart = 0;        // seconds since the round began
    bool isSound = false;       // the sequence's end is still to be handled
    int countAnswer = 0;        // right answers in a row

    AudioSource audioSource{engine.sound()};
    QHash<QString, Clip> itemClips;
    const Clip cliplisten = engine.clip(tone_chain::listenClip(game_lang));
    RoutineId download = RoutineId::None;

    GameFrame frame{scene, shell};
    ResultPoster results{scene, shell, state, Probing::BeforeEachPost};
    ResultPopup result{scene, ResultPopup::Closing::ByItself};
    LevelPopup levelPopup{scene};
    SessionPopup session{frame, results};
    tone_chain::AnswerSlots answer{frame};

    Button btnstart{scene, "btnstart"};
    SceneObject popUpSound{scene, "popUpSound"};
    const AnimatorStates lights{{"sound-Play", Motion::Effect}};
    std::array<SceneObject, tone_chain::mostIndicators> sounds{{{popUpSound, "sound1", lights},
                                                                {popUpSound, "sound2", lights},
                                                                {popUpSound, "sound3", lights},
                                                                {popUpSound, "sound4", lights},
                                                                {popUpSound, "sound5", lights}}};
    DiagnosticText txtAnwser{scene, "txtAnwser"};

    FontText FontTextRS{scene,
                        {&frame.txtInstruction, &frame.txtTime, &frame.txtLevel, &frame.alert.txtAlert,
                         &session.txtSession, &levelPopup.txtLevelUp, &txtAnwser, &result.txtScore,
                         &result.txtCorrect, &answer.txtSelect, &session.txtTitleSession, &frame.txtScoreTotal}};
};
