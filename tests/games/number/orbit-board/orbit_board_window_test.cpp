/*
 * Plays orbit-board in a window, where taps must land on a turning circle and the legend must be
 * readable, and collects pictures of round types and popups. OrbitBoardPlayer works out the
 * answers from the colours on screen and from playing. openType sets playing, but when the game
 * moves on by itself the test must set it before answering, or the moves follow the old type's
 * rules.
 */
#include "tests/games/number/orbit-board/player.h"
#include "tests/support/window_test.h"

#include <QRegularExpression>

using namespace testing;

namespace {

using OrbitBoardWindow = OrbitBoardPlayer<WindowTest>;

TEST_F(OrbitBoardWindow, ATurningCircleASessionEndAndANextCourse) {
    options()->levelsPerCourse = 1;
    startType("G2");
    for (int answer = 0; answer < 5; ++answer) {
        // At the 5 degrees a second of G2, each wait turns the circle by 25 degrees before the
        // next answer.
        wait(5, 0.25F);
        answerRight();
    }
    runOutTheLevel();
    tap("btnDoneSession");
    tap("btnCongratulation");
    playing = "H";
    awaitInstruction();
    for (int answer = 0; answer < 4; ++answer) answerRight();
    runOutTheLevel();
    tap("btnNextLevel");

    EXPECT_THAT(server.levelForms(), ElementsAre(HasFields({{"score", "50"}}), HasFields({{"score", "40"}})));
}

// The legend of an order is read as it is drawn: each colour after its number.
TEST_F(OrbitBoardWindow, TheNumberedLegendIsReadWithItsNumbers) {
    startType("F");
    const QStringList legend = offeredNames("panelRecColor[");
    ASSERT_THAT(legend, SizeIs(Gt(1)));
    // The \D after the number keeps 10 from passing for 1: at place 0 the pattern is ^1\D.
    for (int place = 0; place < legend.size(); ++place)
        EXPECT_TRUE(legend[place].contains(QRegularExpression(QString("^%1\\D").arg(place + 1))))
            << legend[place].toStdString();
}

TEST_F(OrbitBoardWindow, Gallery) {
    openType("A");
    screenshot("orbit-board-start");
    for (const QString code : {"B1", "C", "D2_shape", "D3", "E", "F", "G2", "H", "J2", "K2"}) {
        startType(code);
        answerRight();
        if (code == "G2") wait(3, 0.25F);
        const QStringList board = hues(boardName());
        const auto coloured = std::ranges::find_if_not(board, &QString::isEmpty);
        // Leaves one item selected for the picture; a board with no colour on view is not tapped.
        if (coloured != board.end()) tapBoard(coloured - board.begin());
        screenshot("orbit-board-" + code);
    }
}

TEST_F(OrbitBoardWindow, GalleryOfPopups) {
    options()->levelsPerCourse = 2;
    startType("J1");
    tapBoard(3);
    screenshot("orbit-board-order");
    runOutTheLevel();
    screenshot("orbit-board-same-level");
    // J1 was not won above, so it is played again before J2. With two levels per course, winning
    // J1 gives the level-up and winning J2 ends the session.
    for (const QString code : {"J1", "J2"}) {
        playing = code;
        tap("btnNextLevel");
        awaitInstruction();
        for (int answer = 0; answer < 5; ++answer) answerRight();
        runOutTheLevel();
        screenshot(code == "J1" ? "orbit-board-level-up" : "orbit-board-session");
    }
    tap("btnDoneSession");
    screenshot("orbit-board-congratulation");
    EXPECT_TRUE(canTap("btnCongratulation"));
}

} // namespace
