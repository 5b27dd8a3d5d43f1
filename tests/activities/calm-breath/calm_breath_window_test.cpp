/*
 * Plays calm-breath by tapping its controls in a window: a session is started, stopped by hand and
 * graded, and the grade is read back from the form that the practice server received. The gallery
 * checks nothing itself and takes screenshots along the same path.
 */
#include "tests/support/window_test.h"

#include <QAccessible>

using namespace testing;

namespace {

using CalmBreathWindow = WindowTest;

TEST_F(CalmBreathWindow, AStopAGradeAndANextCourse) {
    options()->levelsPerCourse = 1;
    openGame("calm-breath");
    tap("btnStart");
    tap("btnStopGame");
    tap("txtOption2");
    tap("btnOptionChoice");
    tap("btnNextCourse");
    tap("btnStart");
    tap("btnExit");
    tap("btnExitGame");

    EXPECT_EQ(sceneIndex(), scenes::courseList);
    EXPECT_EQ(video->current, nullptr);
    // The single entry also shows that the second course, left before any grade, has posted
    // nothing.
    EXPECT_THAT(server.levelForms(), ElementsAre(HasFields({{"score", "8"}})));
}

TEST_F(CalmBreathWindow, AGradeToggledAndSubmittedByAnAssistiveToolIsPosted) {
    openGame("calm-breath");
    tap("btnStart");
    tap("btnStopGame");
    act("txtOption2", QAccessibleActionInterface::toggleAction());
    act("btnOptionChoice", QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(isShown("panelAlert"));
    EXPECT_THAT(server.levelForms(), ElementsAre(HasFields({{"score", "8"}})));
}

TEST_F(CalmBreathWindow, Gallery) {
    openGame("calm-breath");
    screenshot("calm-breath-start");
    // Set before the start, so that the video fails as it is opened.
    video->opensAs = Playback::Status::Failed;
    tap("btnStart");
    wait(3);
    screenshot("calm-breath-without-video");
    tap("btnStopGame");
    // No grade is chosen yet, so this brings up the alert that btnClose takes away.
    tap("btnOptionChoice");
    screenshot("calm-breath-no-grade");
    tap("btnClose");
    tap("txtOption2");
    screenshot("calm-breath-grades");
    tap("btnOptionChoice");
    screenshot("calm-breath-session");
}

} // namespace
