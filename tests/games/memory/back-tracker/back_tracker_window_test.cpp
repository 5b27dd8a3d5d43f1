/*
 * Plays back-tracker in a window, to check whole sessions and simultaneous input there and to take
 * pictures of its screens. The player fixture is the one used without a window, with only its base
 * class exchanged. Touches go to points taken from the buttons, so a level is started before the
 * points are read.
 */
#include "tests/games/memory/back-tracker/player.h"
#include "tests/support/window_test.h"

#include <QQuickWindow>
#include <QTest>

using namespace testing;

namespace {

using BackTrackerWindow = BackTrackerPlayer<WindowTest>;

TEST_F(BackTrackerWindow, ALevelASessionEndAndANextCourse) {
    options()->levelsPerCourse = 1;
    startLevel(3);
    winBlock();
    tap("btnNextLevel");
    tap("btnNextCourse");
    tap("btnstart");
    awaitResult();
    tap("btnnext");
    awaitTrial();

    EXPECT_TRUE(canTap("btnAnswerPostion"));
    // The first level is won; the second, in the next course, is left unanswered.
    EXPECT_THAT(server.levelForms(), ElementsAre(HasFields({{"score", "100"}}), HasFields({{"score", "0"}})));
    EXPECT_THAT(server.sessionForms(), SizeIs(1));
}

TEST_F(BackTrackerWindow, TwoFingersOrTwoKeysAtOnceBothCount) {
    useTrials({"ps", "ps", "ps"});
    startLevel(3);
    const QPoint left = placeOf("btnAnswerPostion");
    const QPoint right = placeOf("btnAnswerSound");
    QPointingDevice *screen = QTest::createTouchDevice();
    // Each statement sends one touch event, delivered when the temporary sequence is destroyed at
    // its end.
    const auto touch = [&] { return QTest::touchEvent(&window(), screen); };

    awaitTrial();
    touch().press(0, left).press(1, right);
    EXPECT_EQ(text("txtScoreTotal"), "Score: 20");
    touch().release(0, left).release(1, right);

    awaitTrial();
    touch().press(0, right);
    // The finger already down is listed as stationary, so that the new press joins it in the same
    // event.
    touch().stationary(0).press(1, left);
    EXPECT_EQ(text("txtScoreTotal"), "Score: 40");
    touch().release(0, right).release(1, left);

    awaitTrial();
    pressKey(Qt::Key_P);
    pressKey(Qt::Key_S);
    frame();
    EXPECT_EQ(text("txtScoreTotal"), "Score: 60");
}

TEST_F(BackTrackerWindow, Gallery) {
    useTrials({"p", "s"});
    for (const int number : {1, 2}) {
        startLevel(number);
        awaitTrial();
        screenshot("back-tracker-" + server.level()["type"].toString());
    }
    startLevel(3);
    awaitTrial();
    tap("btnAnswerPostion");
    tap("btnAnswerSound");
    screenshot("back-tracker-dual");
    awaitResult();
    screenshot("back-tracker-again");
    // The lost level is played again, this time to a win.
    tap("btnnext");
    winBlock();
    screenshot("back-tracker-won");
}

} // namespace
