/*
 * Runs hue-grid in the window harness: one test plays from a course into the next, the other takes
 * pictures of chosen levels.
 */
#include "tests/games/memory/hue-grid/player.h"
#include "tests/support/window_test.h"

using namespace testing;

namespace {

using HueGridWindow = HueGridPlayer<WindowTest>;

TEST_F(HueGridWindow, ALevelASessionEndAndANextCourse) {
    options()->levelsPerCourse = 1;
    openGame("hue-grid");
    tap("btnStart");
    winLevel();
    tap("btnNextCourse");
    tap("btnNextLevel");
    answerRight();
    tap("btnStopGame");
    tap("btnDoneSession");

    EXPECT_EQ(sceneIndex(), scenes::gameList);
    EXPECT_THAT(server.levelForms(), ElementsAre(HasFields({{"score", "60"}}), HasFields({{"score", "10"}})));
}

TEST_F(HueGridWindow, Gallery) {
    for (const int level : {1, 2, 3, 4, 5, 7, 8, 10, 11, 14, 15}) {
        options()->firstLevel = level;
        openGame("hue-grid");
        tap("btnStart");
        // The tap puts a colour in the picture; at level 15 this lone cell is then submitted as
        // the wrong answer.
        tapCell(openViews().value(0) + "[1]");
        screenshot(QString("hue-grid-level-%1").arg(level));
    }
    tap("btnStart");
    screenshot("hue-grid-wrong");
}

} // namespace
