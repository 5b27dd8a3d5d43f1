#include "tests/games/memory/target-scroll/player.h"
#include "tests/support/window_test.h"

#include <QQuickWindow>
#include <QTest>

using namespace testing;

namespace {

class TargetScrollWindow : public TargetScrollPlayer<WindowTest> {
public:
    void clearPage() {
        for (int place = 1; place <= targetCount(); ++place) {
            tap(target(place));
            wait(0.5F, 0.25F);
        }
    }
};

TEST_F(TargetScrollWindow, APageALevelASessionEndAndANextCourse) {
    options()->levelsPerCourse = 1;
    startLevel(1);
    clearPage();
    tap(target(1));
    waitForClock("2:59");
    tap("btnNextCourse");
    tap("btnNextTryLv");
    hit(1, 2);
    tap("btnStopGame");
    tap("btnNextTryLv");
    tap("btnDoneSession");

    EXPECT_EQ(sceneIndex(), scenes::gameList);
    EXPECT_THAT(server.levelForms(), ElementsAre(HasFields({{"score", "9"}}), HasFields({{"score", "2"}})));
    EXPECT_THAT(server.sessionForms(), SizeIs(2));
}

TEST_F(TargetScrollWindow, ALongGridFollowsAFingerAndHasViewsOnlyForWhatIsInSight) {
    startLevel(12);
    ASSERT_EQ(object<Grid>("grid").count(), 600);
    EXPECT_ANY_THROW(placeOf("grid[100]"));
    view().scrollTo(420);

    QPointingDevice *screen = QTest::createTouchDevice();
    QPoint finger = placeOf("grid[50]");
    QTest::touchEvent(&window(), screen).press(0, finger);
    for (int moves = 0; moves < 25; ++moves) {
        QTest::touchEvent(&window(), screen).move(0, finger += QPoint(0, 25));
        placeOf("scrollview");
    }
    QTest::touchEvent(&window(), screen).release(0, finger);
    EXPECT_EQ(view().offset(), 0);
}

TEST_F(TargetScrollWindow, ANewGridOfAnotherPitchIsRewoundToItsFirstRow) {
    startLevel(5);
    const QPoint top = placeOf("grid[0]");
    startLevel(4);
    clearPage();
    view().scrollTo(700);
    placeOf("scrollview");
    waitForClock("2:59");
    placeOf("scrollview");
    wait(1);
    EXPECT_EQ(placeOf("grid[0]"), top);
}

TEST_F(TargetScrollWindow, Gallery) {
    for (const int number : {1, 2, 3, 4, 5, 10, 12, 15}) {
        startLevel(number);
        hit(1, 3);
        frame();
        screenshot(QString("target-scroll-level-%1").arg(number, 2, 10, QChar('0')));
    }
    startLevel(1);
    clearPage();
    waitForClock("2:59");
    screenshot("target-scroll-won");
    tap("btnNextLevel");
    tap("btnStopGame");
    screenshot("target-scroll-again");

    editLevels([](QJsonObject &level) { level.remove("grid"); });
    openGame("target-scroll");
    screenshot("target-scroll-unplayable");
}

} // namespace
