/*
 * Drives the same counting player with a window and saves a picture of each level. One run crosses
 * from a course into the next; the other opens levels 1 to 15 in turn and keeps the last one for
 * pictures of vanished dots and a right answer.
 */
#include "tests/games/number/quantity-sense/player.h"
#include "tests/support/window_test.h"

using namespace testing;

namespace {

using QuantitySenseWindow = QuantitySensePlayer<WindowTest>;

TEST_F(QuantitySenseWindow, EachKindOfTrialThroughALevelAndANextCourse) {
    options()->levelsPerCourse = 2;
    startLevel(2);
    answerRight(9);
    tap("btnNextLevel");
    answerRight(9);
    tap("btnNextCourse");
    tap("btnNextLevel");
    answerRight(2);
    tap("btnStopGame");
    tap("btnDoneSession");

    EXPECT_EQ(sceneIndex(), scenes::gameList);
    EXPECT_THAT(server.levelForms(), ElementsAre(HasFields({{"score", "90"}}), HasFields({{"score", "90"}}),
                                                 HasFields({{"score", "20"}})));
    EXPECT_THAT(server.sessionForms(), SizeIs(2));
}

TEST_F(QuantitySenseWindow, Gallery) {
    openLevel(1);
    screenshot("quantity-sense-start");
    for (int number = 1; number <= 15; ++number) {
        startLevel(number);
        frame();
        screenshot(QString::asprintf("quantity-sense-level-%02d", number));
    }
    // Taken from level 15 while its dots are up, since they are gone after the wait.
    const QString right = rightButton();
    wait(5);
    screenshot("quantity-sense-dots-gone");
    tap(right);
    EXPECT_TRUE(object("popUpCorrect").look()["right"].toBool());
    screenshot("quantity-sense-right");
}

} // namespace
