/*
 * Plays target-scroll in a window through taps, touches, mouse clicks and keys, and checks
 * scrolling, keyboard focus and what accessibility tools are told. The fixture adds to the shared
 * player a way to tap a page's targets in turn and a walk of the accessibility tree. Several tests
 * scroll the view and then call placeOf("scrollview") without using the point it returns: the call
 * is there for its effect, before cells, focus or events are read. Cells go by object names such
 * as grid[12], and the index is cut out of the name.
 */
#include "tests/games/memory/target-scroll/player.h"
#include "tests/support/keyboard_focus.h"
#include "tests/support/window_test.h"

#include <QAccessible>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <numeric>

using namespace testing;

namespace {

class TargetScrollWindow : public TargetScrollPlayer<WindowTest> {
public:
    void clearPage() {
        // Places count from 1, so the last target is target(targetCount()).
        for (int place = 1; place <= targetCount(); ++place) {
            tap(target(place));
            wait(0.5F, 0.25F);
        }
    }

    // The cells that assistive tools are told are showing, in the order that they are offered: each by its index in
    // the grid, and where a click at it would go, in the window.
    std::vector<std::pair<int, QPoint>> offeredCells() {
        placeOf("scrollview");
        std::vector<std::pair<int, QPoint>> cells;
        // The lambda calls itself through this std::function, which is why it cannot be auto. A
        // node is recorded before its children are visited, so the result keeps the order of the
        // tree.
        std::function<void(QAccessibleInterface &)> visit = [&](QAccessibleInterface &node) {
            for (int index = 0; index < node.childCount(); ++index) {
                QAccessibleInterface *child = node.child(index);
                if (!child) continue;
                const QString name = child->object()->objectName();
                // For "grid[12]", sliced(5) leaves "12]" and chopped(1) leaves "12". The rectangle
                // is in screen coordinates, while QTest::mouseClick takes a point in the window,
                // hence the mapping.
                if (name.startsWith("grid[") && !child->state().invisible)
                    cells.emplace_back(name.sliced(5).chopped(1).toInt(),
                                       window().mapFromGlobal(child->rect().center()));
                // The walk goes below nodes that are no cells or are invisible too, since cells
                // may lie at any depth.
                visit(*child);
            }
        };
        visit(*window().accessibleRoot());
        return cells;
    }
};

TEST_F(TargetScrollWindow, APageALevelASessionEndAndANextCourse) {
    // With one level to a course, winning the first level also ends the course and its session.
    // Stop later ends a second session, so two are posted.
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
    // The count of 600 is asserted first, so the throw shows that cell 100 has no view yet, not
    // that the grid is too short.
    EXPECT_ANY_THROW(placeOf("grid[100]"));
    view().scrollTo(420);

    QPointingDevice *screen = QTest::createTouchDevice();
    QPoint finger = placeOf("grid[50]");
    QTest::touchEvent(&window(), screen).press(0, finger);
    // The finger moves 25 times by 25, which is 625 in all and more than the 420 scrolled. The
    // offset must therefore stop at 0 and not run past the first row.
    for (int moves = 0; moves < 25; ++moves) {
        QTest::touchEvent(&window(), screen).move(0, finger += QPoint(0, 25));
        placeOf("scrollview");
    }
    QTest::touchEvent(&window(), screen).release(0, finger);
    EXPECT_EQ(view().offset(), 0);
}

TEST_F(TargetScrollWindow, ANewGridOfAnotherPitchIsRewoundToItsFirstRow) {
    startLevel(5);
    // The expected place is measured on an unscrolled level 5. Level 4 is then cleared and
    // scrolled to 700, so the grid that follows it would start out of place if the offset were
    // kept.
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

TEST_F(TargetScrollWindow, AClickWhereACellIsOfferedReachesNoButtonUnderTheGrid) {
    options()->firstLevel = 1;
    openGame("target-scroll");
    // The spies must exist before the clicks, as they count only the signals sent after they are
    // connected.
    const QSignalSpy replay(&object<Button>("btnReplay"), &Button::tapped);
    const QSignalSpy start(&object<Button>("btnstart"), &Button::tapped);
    const auto cells = offeredCells();
    // Without this check an empty list would let the test pass with no click made.
    ASSERT_THAT(cells, SizeIs(Gt(10)));
    for (const auto &[index, place] : cells) QTest::mouseClick(&window(), Qt::LeftButton, {}, place);
    EXPECT_EQ(replay.size(), 0);
    EXPECT_EQ(start.size(), 0);
}

TEST_F(TargetScrollWindow, CellsAreOfferedLineByLineAfterTheGridWindsBack) {
    startLevel(1);
    // Going far down and back makes the grid bring its first cells into sight a second time, which
    // is when their order among the children could differ from their order on screen.
    view().scrollTo(10000);
    placeOf("scrollview");
    view().scrollTo(0);
    std::vector<int> offered;
    for (const auto &[index, place] : offeredCells()) offered.push_back(index);
    ASSERT_THAT(offered, SizeIs(Gt(10)));
    // If 30 cells are offered, they must be exactly 0 to 29 in that order.
    std::vector<int> firstLines(offered.size());
    std::iota(firstLines.begin(), firstLines.end(), 0);
    EXPECT_EQ(offered, firstLines);
}

// A found target takes no more taps, so the focus moves on to the cell after it, and Tab goes on from there.
TEST_F(TargetScrollWindow, TheFocusGoesOnFromAFoundTargetToTheCellAfterIt) {
    startLevel(1);
    const int found = indexOf(1);
    tabTo(window(), target(1));
    pressKey(Qt::Key_Return);
    settle();
    ASSERT_FALSE(canTap(target(1)));
    // If the target was cell 7, the focus is now on grid[8], and the Tab below takes it to
    // grid[9].
    EXPECT_EQ(focusHolderName(window()), QString("grid[%1]").arg(found + 1));
    screenshot("target-scroll-focus-after-a-find");
    pressKey(Qt::Key_Tab);
    EXPECT_EQ(focusHolderName(window()), QString("grid[%1]").arg(found + 2));
}

// A cell with the focus that scrolls out of sight hands it to the first cell in sight.
TEST_F(TargetScrollWindow, TheFocusLeavesACellThatScrollsOutOfSight) {
    startLevel(12);
    tabTo(window(), "grid[0]");
    // Drops the events of starting the level and of tabbing to the cell, so that the last check
    // sees just those that the scrolling caused.
    told.clear();
    view().scrollTo(420);
    placeOf("scrollview");
    const QString holder = focusHolderName(window());
    ASSERT_TRUE(holder.startsWith("grid[")) << holder.toStdString();
    EXPECT_GT(holder.sliced(5).chopped(1).toInt(), 0);
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(focusHolder(window()))->state().invisible);
    // Exactly one focus event is allowed: a stop at another item on the way would be announced as
    // well.
    EXPECT_THAT(told.namesOf(QAccessible::Focus), ElementsAre(holder));
}

TEST_F(TargetScrollWindow, TabGoesAlongTheBarInTheOrderItIsDrawnIn) {
    options()->firstLevel = 1;
    openGame("target-scroll");
    tabTo(window(), "btnReplay");
    QStringList order{focusHolderName(window())};
    for (int tab = 0; tab < 3; ++tab) {
        pressKey(Qt::Key_Tab);
        order << focusHolderName(window());
    }
    EXPECT_THAT(order, ElementsAre("btnReplay", "btnstart", "btnStopGame", "btnExit"));
}

// A tool that met every cell before the grid scrolled is told which cells came into sight and which went.
TEST_F(TargetScrollWindow, ToolsAreToldOfCellsThatScrollIntoSightAndOutOfIt) {
    startLevel(12);
    placeOf("scrollview");
    told.readAll(*window().accessibleRoot());
    view().scrollTo(420);
    placeOf("scrollview");
    EXPECT_THAT(told.untrueOf(*window().accessibleRoot()), IsEmpty());
    // Other items may be shown or hidden too, so the names are narrowed to cells. Both lists must
    // hold some, as a scroll that only added cells would leave the tool with stale ones.
    EXPECT_THAT(told.namesOf(QAccessible::ObjectHide).filter("grid["), Not(IsEmpty()));
    EXPECT_THAT(told.namesOf(QAccessible::ObjectShow).filter("grid["), Not(IsEmpty()));
}

TEST_F(TargetScrollWindow, Gallery) {
    for (const int number : {1, 2, 3, 4, 5, 10, 12, 15}) {
        startLevel(number);
        hit(1, 3);
        frame();
        // The number is padded to two digits, so level 5 gives target-scroll-level-05 and the
        // pictures sort in level order.
        screenshot(QString("target-scroll-level-%1").arg(number, 2, 10, QChar('0')));
    }
    startLevel(1);
    clearPage();
    waitForClock("2:59");
    screenshot("target-scroll-won");
    tap("btnNextLevel");
    tap("btnStopGame");
    screenshot("target-scroll-again");

    // The levels come from the server, so the game is opened again to load one without its grid.
    editLevels([](QJsonObject &level) { level.remove("grid"); });
    openGame("target-scroll");
    screenshot("target-scroll-unplayable");
}

} // namespace
