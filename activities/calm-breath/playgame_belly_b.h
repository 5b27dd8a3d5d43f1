#pragma once

#include "activities/calm-breath/grade_popup.h"
#include "engine/video_player.h"
#include "games/cycle/popups.h"
#include "games/cycle/session_clock.h"

// calm-breath: eight spoken instructions guide the student's breathing while a video loops. At the end, or on
// Stop, one of four grades becomes the level's score. Every level is a session of its own.
class PlaygameBellyB : public ShellComponent {
public:
    struct State : CourseState {
        // The launcher's reply, and then the latest one.
        APIServer::DataJsonBellyb courses;
    };

    using ShellComponent::ShellComponent;

private:
    enum class Step { Standing, Running };

    void start() override;
    void update(float dt) override;

    // The exercise
    const APIServer::dataRoundBellyb &level() const { return state.courses.level; }
    QString type() const { return calm_breath::typeOf(dataRound, level().number); }
    Routine fetchConfiguration();
    void configGame();
    void actionStart();
    void playVideo();
    Routine playBackground();
    Routine guide();
    void actionStopLv();

    // Levels and sessions
    void actionChoice();
    void applyLevelReply(APIServer::DataJsonBellyb reply);
    void enterNextLevel();
    void actionNextCourse();
    void NextClass(APIServer::DataJsonBellyb reply);

    State &state = shell.state<State>();
    APIServer::CongfixGameBelly dataRound;
    Step step = Step::Standing;
    SessionClock clock;
    float time = 0; // seconds since Start

    AudioSource audioSource{engine.sound()};
    AudioSource audioSourceBackgroup{engine.sound()};
    RoutineId guiding = RoutineId::None;
    RoutineId background = RoutineId::None;

    GameFrame frame{scene, shell};
    ResultPoster results{scene, shell, state, Probing::BeforeEachPost};
    SessionPopup session{frame, results};
    Text txtLevelPopup{session.popUpComplete, "txtLevelPopup"};
    calm_breath::GradePopup grade{scene, game_lang};

    Button btnStart{scene, "btnStart"};
    SceneObject still{scene, "still"}; // in place of the video, while there is none
    Picture screen{scene, "screen"};
    VideoPlayer mediaPlayer{scene, screen};

    FontText FontTextBelly{scene,
                           {&frame.txtInstruction, &frame.txtLevel, &frame.txtTime, &frame.alert.txtAlert,
                            &session.txtSession, &txtLevelPopup, &grade.txtTitleOption, &grade.options[0],
                            &grade.options[1], &grade.options[2], &grade.options[3]}};
};
