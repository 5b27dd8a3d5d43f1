/*
 * Takes symbol-shift through the window harness: one test plays from a won level into the next
 * course, the other collects pictures of the symbols, an instruction, an answer and the results.
 */
#include "tests/games/memory/symbol-shift/player.h"
#include "tests/support/window_test.h"

using namespace testing;

namespace {

class SymbolShiftWindow : public SymbolShiftPlayer<WindowTest> {
public:
    void showSymbols(int level, int colourSet) {
        options()->firstLevel = level;
        startApp();
        // The script settles the random draw of the colour set before play begins, and the hue the
        // grid then shows names the picture.
        random->script = {colourSet};
        startPlaying();
        waitFor("Viewport");
        frame();
        screenshot("symbol-shift-" + grid().look()["hue"].toString());
    }
};

TEST_F(SymbolShiftWindow, ClearReplayALevelAndANextCourse) {
    options()->levelsPerCourse = 1;
    startPlaying();
    awaitBlankGrid();
    tapCells({"11"});
    tap("btnClear");
    submit(rightCells(1));
    tap("btnReplay");
    // Round 1 has earned 10, its replay earns 5 and rounds 2 to 5 another 40: six right answers
    // and 55 points.
    for (int round = 1; round <= 5; ++round) answerRight(round);
    tap("btnNextCourse");
    answerRight(1);
    tap("btnStopGame");
    tap("btnNextLevel");

    EXPECT_THAT(server.levelForms(), ElementsAre(HasFields({{"score", "55"}}), HasFields({{"score", "10"}})));
}

TEST_F(SymbolShiftWindow, Gallery) {
    showSymbols(1, 0);
    showSymbols(4, 1);
    showSymbols(7, 2);
    showSymbols(15, 3);
    waitFor("txtInstruction");
    screenshot("symbol-shift-instruction");
    awaitBlankGrid();
    tapCells(rightCells(1));
    screenshot("symbol-shift-answer");
    tap("btnstart");
    screenshot("symbol-shift-right");
    tap("btnNext");
    tap("btnStopGame");
    screenshot("symbol-shift-same-level");
    tap("btnNextLevel");
    winLevel();
    screenshot("symbol-shift-level-up");
}

} // namespace
