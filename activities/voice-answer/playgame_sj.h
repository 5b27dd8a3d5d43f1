#pragma once

#include "activities/common/prompt_level.h"
#include "activities/voice-answer/answer_window.h"
#include "activities/voice-answer/recorder.h"
#include "games/cycle/popups.h"
#include "games/cycle/session_clock.h"

// voice-answer: the student sees a picture, hears a question and answers aloud. The recording goes to the server,
// which rates it. The activity's own texts are English in every language.
class PlaygameSJ : public ShellComponent {
public:
    struct State : CourseState {
        APIServer::dataChooceCourses Course;
    };

    using ShellComponent::ShellComponent;

private:
    enum class Step {
        Idle,     // the scene was not launched, a result is on its way, or the session is over
        Ready,    // for START
        Question, // on its way or playing
        Answer,
        Review,
        Retake, // the alert says that nothing was recorded
        Submit  // the delay after the review's button
    };

    void start() override;
    void update(float dt) override;

    // One level
    const APIServer::level &level() const { return state.Course.level; }
    void enter(Step next);
    bool showLevel();
    Routine LoadImage(QString address);
    void startGame();
    void askQuestion();
    Routine downloadUrl(QString address);
    void makeRecorder();
    void UpdateTimerUI(float dt);
    void openWindow(int duration);
    void review();
    void actionSubmit();
    void retake();

    // Levels and sessions
    void submitLevel();
    void applyLevelReply(APIServer::dataChooceCourses reply);
    void startNextLevel();
    void timeUp();
    void submitSession();
    void actionNextCourse();
    void NextClass(APIServer::dataChooceCourses reply);

    State &state = shell.state<State>();
    Step step = Step::Idle;
    SessionClock clock;
    voice_answer::AnswerWindow window;
    float timeQuestion = 5; // seconds left of it; a first question that cannot be fetched leaves time to read
    float timeloading = 0;  // seconds since the review's button
    bool isQuestionOnItsWay = false;
    RoutineId imageDownload = RoutineId::None;
    RoutineId soundDownload = RoutineId::None;

    AudioSource audioSource{engine.sound()};
    std::optional<AudioRecorder::Recorder> recorder;
    QByteArray record; // this level's WAV file; empty if nothing was recorded

    GameFrame frame{scene, shell};
    ResultPoster results{scene, shell, state, Probing::None};
    SessionPopup session{frame, results};

    Button btnStart{scene, "btnStart"};
    Picture image{scene, "image"};
    SceneObject popUpStart{scene, "popUpStart", {{"popUpStart-go", Motion::Open}}};
    Text txtTimeRecord{popUpStart, "txtTimeRecord"};
    Popup popUpReviewSubmit{scene, "popUpReviewSubmit"};
    Text txtTimeRecordSubmit{popUpReviewSubmit, "txtTimeRecordSubmit"};
    Button btnSubmit{popUpReviewSubmit, "btnSubmit"};
};
