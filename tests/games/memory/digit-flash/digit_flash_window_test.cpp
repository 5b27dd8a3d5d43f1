#include "tests/games/memory/digit-flash/player.h"
#include "tests/support/window_test.h"

using namespace testing;

namespace {

using DigitFlashWindow = DigitFlashPlayer<WindowTest>;

TEST_F(DigitFlashWindow, ALevelASessionEndAndANextCourse) {
    options()->levelsPerCourse = 1;
    startPlaying();
    winLevel();
    tap("btnNextCourse");
    tap("btnNextLevel");
    answerRight(0);
    tap("btnStopGame");
    tap("btnDoneSession");

    EXPECT_EQ(sceneIndex(), scenes::gameList);
    EXPECT_THAT(server.levelForms(), ElementsAre(HasFields({{"score", "60"}}), HasFields({{"score", "10"}})));
}

TEST_F(DigitFlashWindow, Gallery) {
    options()->firstLevel = 5;
    startPlaying();
    random->script = {-232, 19, 587, -275};
    waitFor("txtNumber");
    screenshot("digit-flash-top-left");
    wait(2.1F);
    screenshot("digit-flash-bottom-right");
    awaitSlots();
    screenshot("digit-flash-two-slots");

    options()->firstLevel = 13;
    startPlaying();
    awaitSlots();
    fillSlot(0, "12");
    fillSlot(1, "100");
    screenshot("digit-flash-seven-slots");
    tap("choice3");
    screenshot("digit-flash-keypad");
}

} // namespace
