/*
 * Drives the arithmetic games with the scripted student of ArithmeticPlayer on top of WindowTest.
 * One test wins two courses and checks the forms the server received; the other walks through
 * round types and popups, taking a screenshot at each stage. Options are set before openGame, and
 * each tap relies on the popup that the step before it left open.
 */
#include "tests/games/number/arithmetic/player.h"
#include "tests/support/window_test.h"

using namespace testing;

namespace {

using ArithmeticWindow = ArithmeticPlayer<WindowTest>;

TEST_F(ArithmeticWindow, ACourseIsWonAndTheNextBegun) {
    options()->levelsPerCourse = 1;
    options()->firstLevel = 3;
    openGame("arith-times");
    winLevel();
    tap("btnCongratulation");
    tap("btnNextLevel");
    winLevel();

    // With one level per course each win also ends a course, so two wins give two session forms,
    // and the second level form carries the next course's id.
    EXPECT_THAT(server.levelForms(), ElementsAre(HasFields({{"score", "100"}, {"correct_answers", "6"}}),
                                                 HasFields({{"score", "100"}, {"subgame_course_id", "102"}})));
    EXPECT_THAT(server.sessionForms(), SizeIs(2));
}

TEST_F(ArithmeticWindow, Gallery) {
    options()->firstLevel = 14;
    options()->levelsPerCourse = 1;
    const auto runOut = [this] {
        waitUntil([this] { return text("txtTime") == "00:00"; }, 200, Engine::longestFrame);
    };
    openGame("arith-times");
    screenshot("arithmetic-a");
    tap("btnStart");
    const std::vector<QJsonObject> squares = squaresOf(roundTypes()[0].toObject());
    // Squares 0 to 5 get 0 whatever their number and later ones their own number, so the check has
    // misses to show.
    for (int index = 0; index < std::ssize(squares); ++index)
        if (canTap(square(index))) enter(index, index < 6 ? "0" : squares[index]["number"].toString());
    tap("btnStart");
    screenshot("arithmetic-incorrect");
    tap("btnNextType");
    tap(square(awaitReveal()));
    screenshot("arithmetic-keypad");
    runOut();
    screenshot("arithmetic-time-up");
    tap("btnNextType");

    tap("btnStart");
    // findPair may read answers[found], so found has to count up from 0 with the pairs taken.
    for (int found = 0; found < 4; ++found) findPair(roundTypes()[1].toObject(), found);
    screenshot("arithmetic-b");
    tap("btnSkip");
    screenshot("arithmetic-bonus");
    tap("btnDoneBonus");

    tap("btnStart");
    tap(square(7));
    typeDigits("12");
    screenshot("arithmetic-c");
    runOut();
    tap("btnNextType");

    tap("btnStart");
    enter(awaitReveal(), "7");
    awaitReveal();
    screenshot("arithmetic-d");
    runOut();
    tap("btnNextType");
    screenshot("arithmetic-level-stays");

    // Two levels per course make the first win end in a level-up and the second in the
    // congratulation.
    options()->firstLevel = 1;
    options()->levelsPerCourse = 2;
    openGame("arith-minus");
    winLevel();
    screenshot("arithmetic-level-up");
    tap("btnNextLevel");
    screenshot("arithmetic-b-minus");
    winLevel();
    screenshot("arithmetic-congratulation");
}

} // namespace
