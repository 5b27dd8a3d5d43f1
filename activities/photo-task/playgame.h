#pragma once

#include "activities/common/prompt_level.h"
#include "activities/common/trainer_sign_in.h"
#include "activities/photo-task/camera_controller.h"
#include "engine/toggle.h"
#include "games/cycle/popups.h"
#include "games/cycle/session_clock.h"

// photo-task: the student does a task away from the screen, after a picture and an instruction. A trainer who
// signs in, or else a photo, vouches for it, and it is submitted with one of three levels of assistance.
class Playgame : public ShellComponent {
public:
    struct State : CourseState {
        APIServer::dataChooceCourses Course;
    };

    using ShellComponent::ShellComponent;

private:
    void start() override;
    void update(float dt) override;

    // The prompt
    const APIServer::level &level() const { return state.Course.level; }
    void setUp();
    void showPrompt();
    void enterNextLevel();
    Routine LoadImage(QString url);
    Routine downloadUrl(QString url);
    void startGame();

    // The rating
    void trainerSignedIn();
    void skipLogin();
    void nextPopUp();
    void backPopUp();
    void chooseOption(int index);
    void closeRating();
    void actionClosePopUpCapture();

    // Levels and sessions
    void UpdateTimerUI(float dt);
    void actionSubmit();
    void submitLevelWEB();
    void applyLevelReply(APIServer::dataChooceCourses reply);
    void submitSession();
    void actionNextCourse();
    void NextClass(APIServer::dataChooceCourses reply);
    void actionDone();

    State &state = shell.state<State>();
    SessionClock clock;
    bool hasBegun = false;      // the start button has had its first press
    bool isStart = false;       // the clock runs
    bool isSubmitLevel = false; // a submit waits out its delay
    float timeloading = 0;
    // From a press on Submit until the server has the level or the student gives it up. The session waits for it.
    bool isLevelOwed = false;
    QImage spCaptureImage;

    AudioSource audioSource{engine.sound()};
    RoutineId page = RoutineId::None;
    RoutineId download = RoutineId::None;

    GameFrame frame{scene, shell};
    ResultPoster results{scene, shell, state, Probing::None};
    SessionPopup session{frame, results};

    Picture image{scene, "image", {{"ImageAnimation", Motion::Effect}, {"imageAnimation_Reset", Motion::Effect}}};
    RotationLoading loading{scene, scene, "loadingImage"};
    SceneObject popUpGO{scene, "popUpGO", {{"popUpStart-go", Motion::Effect}}};
    Button btnStart{scene, "btnStart"};

    TrainerSignIn trainer{frame, "trainerUsername", [this] { trainerSignedIn(); }};
    Button btnSkip{trainer.popUpTrainerLogin, "btnSkip"};

    Popup PopUpCapture{scene,
                       "PopUpCapture",
                       Layer::Popup,
                       {{"popUpCapture-start", Motion::Open},
                        {"popUpCature-Again", Motion::Open},
                        {"popUpCature-Back", Motion::Close},
                        {"popupCature-End", Motion::Close}}};
    photo_task::CameraController camera{scene, shell, PopUpCapture, spCaptureImage};
    Button btnNextOption{PopUpCapture, "btnNextOption"};
    Button btnClosePopUpCapture{PopUpCapture, "btnClosePopUpCapture"};

    Popup popUpOption{scene,
                      "popUpOption",
                      Layer::Popup,
                      {{"popupOption2_start", Motion::Open},
                       {"popupOption2_Back", Motion::Close},
                       {"popupOption2_end", Motion::Close}}};
    Text txtTitleOption{popUpOption, "txtTitleOption"};
    ToggleGroup assistance;
    std::array<Toggle, 3> txtOptions{{{popUpOption, "txtOption1", &assistance},
                                      {popUpOption, "txtOption2", &assistance},
                                      {popUpOption, "txtOption3", &assistance}}};
    Button btnBackPopUpOtion{popUpOption, "btnBackPopUpOtion"};
    Button btnCloseOption{popUpOption, "btnCloseOption"};
    Button btnSubmit{popUpOption, "btnSubmit"};

    FontText FontTextSM{scene,
                        {&frame.txtInstruction, &frame.txtTime, &frame.txtLevel, &session.txtTitleSession,
                         &session.txtSession, &frame.alert.txtAlert, &txtTitleOption, &txtOptions[0],
                         &txtOptions[1], &txtOptions[2], &trainer.txtusername, &trainer.txtpassword,
                         &trainer.btnLogin, &trainer.txtTrainer}};
};
