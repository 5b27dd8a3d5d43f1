/*
 * Plays the rated-motion exercises through the window and checks what reaches the server. A test
 * begins an exercise, signs the trainer in, chooses an option by tap or by accessibility action
 * and confirms it, and the level form then carries the rating as a percentage. The sign-in comes
 * before the options are touched in each of these flows. The gallery states no expectations of its
 * own; it steers the screens and the fake video into states worth a picture.
 */
#include "engine/toggle.h"
#include "tests/activities/rated-motion/player.h"
#include "tests/support/window_test.h"

#include <QAccessible>

using namespace testing;

namespace {

using RatedMotionWindow = RatedMotionPlayer<WindowTest>;

TEST_F(RatedMotionWindow, AnExerciseItsRatingAndANextCourse) {
    options()->levelsPerCourse = 1;
    begin(Exercise::PostureAndForce);
    tap("btnPause");
    tap("btnPlay");
    tap("btnTime");
    tap("btnResetTime");
    tap("btnOpenFilePDF");
    signInTrainer();
    openDetails("scripPosture[0]");
    tap("btnCloseIntruction");
    tap("scripPosture[1]");
    tap("btnDescriptiveOption1");
    tap("scripForce[0]");
    tap("btnDescriptiveOption2");
    tap("btnNextCourse");
    beginNextLevel();
    tap("btnExit");
    tap("btnExitGame");

    EXPECT_EQ(sceneIndex(), scenes::courseList);
    // Opening the details of the first posture must not rate it; the tap on the second one decides
    // the percentage.
    EXPECT_THAT(server.levelForms(), ElementsAre(HasFields({{"posture_percent", "75"}, {"force_percent", "100"}})));
    // Only one level was rated, yet two sessions are reported, so the course that is left without
    // a rating counts as well.
    EXPECT_THAT(server.sessionForms(), SizeIs(2));
}

TEST_F(RatedMotionWindow, APostureToggledByAnAssistiveToolIsTheOneRated) {
    begin(Exercise::PostureAlone);
    signInTrainer();
    // Goes through the accessibility interface instead of a tap, and must change the same toggle
    // that the confirm button reads.
    act("scripPosture[1]", QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(object<Toggle>("scripPosture[1]").isOn());
    tap("btnDescriptiveOption1");
    EXPECT_THAT(server.levelForms(), ElementsAre(HasFields({{"posture_percent", "80"}})));
}

TEST_F(RatedMotionWindow, EscapeInTheTrainersSignInActsAsCancel) {
    begin(Exercise::Numerical);
    tap("btnPerformance");
    ASSERT_TRUE(isShown("popUpTrainerLogin"));
    pressKey(Qt::Key_Escape);
    settle();
    EXPECT_FALSE(isShown("popUpTrainerLogin"));
    EXPECT_TRUE(canTap("btnPerformance"));
}

TEST_F(RatedMotionWindow, Gallery) {
    openGame("rated-motion");
    screenshot("rated-motion-ready");
    tap("btnStart");
    screenshot("rated-motion-video");
    // Set before the replay, because it decides the state in which the next video opens.
    video->opensAs = Playback::Status::Loading;
    tap("btnReplay");
    screenshot("rated-motion-loading");
    // Changes the video that is already open; the frame after it lets the scene notice the failure
    // before the picture is taken.
    video->current->reached = Playback::Status::Failed;
    frame();
    screenshot("rated-motion-no-video");
    tap("btnPopUpInstrction");
    screenshot("rated-motion-instruction");
    tap("btnDoneInstruction");
    signInTrainer();
    screenshot("rated-motion-number");
    enterNumber("1");
    screenshot("rated-motion-same-level");

    begin(Exercise::PostureAndForce);
    tap("btnIntructionPerformance");
    screenshot("rated-motion-criteria");
    tap("btnDonePerformance");
    signInTrainer();
    tap("scripPosture[1]");
    screenshot("rated-motion-posture");
    tap("btnDescriptiveOption1");
    screenshot("rated-motion-force");

    begin(Exercise::PostureAlone);
    tap("btnTime");
    wait(2);
    screenshot("rated-motion-picture");
    signInTrainer();
    screenshot("rated-motion-five-options");

    begin(Exercise::Manual);
    signInTrainer();
    screenshot("rated-motion-end");
}

} // namespace
