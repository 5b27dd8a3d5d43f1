/*
 * Checks symbol-shift from what it shows and speaks to what it posts. Several tests replace the
 * server's rounds with small 2 x 2 ones before the game opens, so that cells and expected symbols
 * can be written out; others answer the practice levels through the inherited player. Grids are
 * compared as joined strings in which a blank cell leaves an empty place.
 */
#include "games/memory/symbol-shift/rules.h"
#include "tests/games/memory/symbol-shift/player.h"

using namespace testing;

namespace {

// A step on a grid of 2 x 2, with the tick at the top left and the cross beside it.
QJsonObject stepWith(const QStringList &answer) {
    // The first "true" in shapes picks the symbol: at place 0 a tick, at place 1 a cross. The
    // lower two cells have no shapes and stay blank.
    QJsonObject step = QJsonDocument::fromJson(R"({"instruction": "Down!", "new_instruction": ["TICK", "?", "7"],
        "squares": [[{"position_y": 1, "position_x": 1, "shapes": ["true", "true", "false"]},
                     {"position_y": 1, "position_x": 2, "shapes": ["false", "true"]}],
                    [{"position_y": 2, "position_x": 1}, {"position_y": 2, "position_x": 2}]]})")
                           .object();
    step["answer"] = QJsonArray::fromStringList(answer);
    return step;
}

class SymbolShift : public SymbolShiftPlayer<AppTest> {
public:
    // Every level gets these rounds, after an empty entry 0.
    void useRounds(const std::vector<QJsonArray> &played) {
        QJsonArray rounds;
        rounds << QJsonArray();
        for (const QJsonArray &round : played) rounds << round;
        editLevels([=](QJsonObject &level) { level["rounds"] = rounds; });
    }

    QString symbols() const {
        QStringList names;
        for (int cell = 0; cell < grid().count(); ++cell) names << grid().at(cell).look()["symbol"].toString();
        return names.join(',');
    }

    QString verdict() const { return text("txtCorrect") + text("txtScore"); }
};

// The first clip plays out before the grid appears. The instruction replaces the grid 3 s later,
// its clips follow each other without a gap, and the blank grid comes 2 s after the last clip
// begins.
TEST_F(SymbolShift, ARoundShowsSpeaksAndAsksOnTime) {
    useRounds({{stepWith({"21", "22"})}});
    startPlaying();
    waitFor("Viewport");
    const float shown = now();
    EXPECT_NEAR(shown, sound->played[0].length, 0.05);
    EXPECT_EQ(symbols(), "tick,cross,,");
    EXPECT_FALSE(canTap("gridlayout[0]") || isShown("txtInstruction"));

    waitFor("txtInstruction");
    EXPECT_NEAR(now() - shown, 3, 0.05);
    EXPECT_EQ(text("txtInstruction"), "Down!");
    EXPECT_FALSE(isShown("Viewport"));

    waitFor("Viewport");
    ASSERT_THAT(sound->names(), ElementsAre("symbol-shift/clipRemember", "symbol-shift/clipTick",
                                            "symbol-shift/clipMoveThe", "symbol-shift/clipSeven"));
    EXPECT_NEAR(sound->played[2].at - sound->played[1].at, sound->played[1].length, 0.03);
    EXPECT_NEAR(now() - sound->played[3].at, 2, 0.05);
    EXPECT_EQ(symbols(), ",,,");
}

TEST_F(SymbolShift, TapsCountOnceInTheirOrderAndClearTakesThemBack) {
    useRounds({{stepWith({"21", "22"})}});
    startPlaying();
    // The second tap on "22" adds nothing, so one of two cells is filled and the answer is held
    // back with an alert.
    submit({"22", "22"});
    EXPECT_EQ(text("txtAlert"), "Please complete your answer");
    tap("btnClose");
    // "22", kept from before the alert, has the tick and "21" gets the cross; "11" would be a
    // third cell for a two-cell answer and is ignored. The cells are right but in the wrong order,
    // hence INCORRECT.
    tapCells({"21", "11"});
    EXPECT_EQ(symbols(), ",,cross,tick");
    tap("btnstart");
    EXPECT_EQ(verdict(), "INCORRECT0");

    awaitBlankGrid(); // the popup closes by itself, and the only round comes round again
    tapCells({"11"});
    tap("btnClear");
    // The wait shows that a cleared grid stays blank. Clearing costs no points, as the next answer
    // earns the full 10.
    wait(10);
    EXPECT_EQ(symbols(), ",,,");
    EXPECT_FALSE(canTap("btnstart") || isShown("btnClear"));
    submit({"21", "22"});
    EXPECT_EQ(verdict(), "CORRECT+10");
}

TEST_F(SymbolShift, SeveralStepsAreAnsweredTogetherWithTicks) {
    useRounds({{stepWith({"22"}), stepWith({"12"})}});
    options()->language = "zh";
    startPlaying();
    awaitBlankGrid();
    // Two steps of three clips each make six.
    EXPECT_THAT(sound->names(), AllOf(SizeIs(6), Not(Contains("symbol-shift/clipRemember"))));
    tapCells({"22", "12"});
    // Each step has one cell here, and both show a tick; a single step with two cells shows a tick
    // and a cross.
    EXPECT_EQ(symbols(), ",tick,,tick");
    tap("btnstart");
    EXPECT_EQ(verdict(), "正确+10");
}

TEST_F(SymbolShift, AReplayedRoundScoresFiveAndCountsTowardsTheLevel) {
    useRounds({{stepWith({"21"})}, {stepWith({"22"})}});
    startPlaying();
    submit({"11"});
    tap("btnReplay");
    EXPECT_TRUE(isShown("popUpCorrect"));
    submit({"21"});
    EXPECT_EQ(verdict(), "CORRECT+5");

    awaitBlankGrid();
    tapCells({"11"});
    tap("btnReplay");
    EXPECT_FALSE(isShown("btnReplay"));
    // Round 2 was replayed and earns 5, like round 1; rounds 3 to 6 earn 10 each, so six right
    // answers make 5 + 5 + 40 = 50.
    for (int round = 2; round <= 6; ++round) answerRight(round);
    EXPECT_THAT(server.levelForms(),
                ElementsAre(HasFields({{"level_up", "true"}, {"score", "50"}, {"new_instruction", "1"}})));
    EXPECT_EQ(text("txtLevelUp"), "<size=30>Level Up!</size> \nYou are now in \n <color=red>Level 2</color> ");
    EXPECT_FALSE(canTap("btnReplay"));
}

TEST_F(SymbolShift, StopInMidRoundSendsTheLevelAndPlayGoesOnClean) {
    startPlaying();
    answerRight(1);
    awaitBlankGrid();
    tap("btnReplay");
    awaitBlankGrid();
    tapCells({"11"});
    tap("btnClear");
    tapCells({"12"});
    tap("btnStopGame");
    EXPECT_THAT(server.levelForms(), ElementsAre(HasFields({{"level_up", "false"}, {"score", "10"}})));
    EXPECT_EQ(text("txtLevelUp"), "Sorry! You are still in \n<color=red>Level 1</color>");

    // The clock stands still while the level's result is open.
    const QString timeLeft = text("txtTime");
    wait(10);
    EXPECT_EQ(text("txtTime"), timeLeft);
    tap("btnNextLevel");
    // The full 10 points show that the replay and the cell tapped before Stop are forgotten.
    submit(rightCells(1));
    EXPECT_EQ(verdict(), "CORRECT+10");
    EXPECT_THAT(server.sessionForms(), IsEmpty());
}

TEST_F(SymbolShift, ATimeOutWhileStopIsUnansweredSendsNothingMore) {
    options()->sessionTime = 5;
    startPlaying();
    // The stalled reply leaves Stop's post open while the 5 s of session time run out; the
    // time-out must not post the level a second time.
    server.inject("submit-level", Fault::stall());
    tap("btnStopGame");
    wait(6, 0.25F);
    EXPECT_EQ(text("txtTime"), "0:00");
    server.heal();
    settle();
    EXPECT_THAT(server.levelForms(), SizeIs(1));
    EXPECT_THAT(server.sessionForms(), ElementsAre(HasFields({{"session_log_id", "501"}, {"completed", "false"}})));
    tap("btnNextCourse");
    EXPECT_EQ(sceneIndex(), scenes::gameList);
}

TEST_F(SymbolShift, ANextCourseStartsAtOnceUnderItsOwnLogId) {
    // With one level to a course, winLevel completes the first course. The next needs no tap on
    // Start, and its form opens a new session.
    options()->levelsPerCourse = 1;
    startPlaying();
    winLevel();
    EXPECT_THAT(server.lastSessionForm(), HasFields({{"completed", "true"}}));
    tap("btnNextCourse");
    answerRight(1);
    EXPECT_EQ(text("txtLevel"), "Basic - Level: 2");
    tap("btnStopGame");
    EXPECT_THAT(
        server.lastLevelForm(),
        HasFields(
            {{"subgame_course_id", "102"}, {"score", "10"}, {"session_log_id", "502"}, {"new_session", "true"}}));
    EXPECT_THAT(text("txtLevelUp"), HasText("Sorry!"));
}

TEST_F(SymbolShift, EveryPracticeLevelCanBeWon) {
    // Two hours keep the clock from ending the session before the last level.
    options()->sessionTime = 7200;
    options()->levelsPerCourse = 15;
    startPlaying();
    for (int level = 1; level <= 15; ++level) {
        winLevel();
        if (level < 15) tap("btnNextLevel");
    }
    EXPECT_THAT(server.levelForms(), AllOf(SizeIs(15), Each(HasFields({{"level_up", "true"}}))));
}

// A round that names one cell twice could never be answered, and one without a grid could not be shown.
TEST_F(SymbolShift, RoundsThatCannotBePlayedAreLeftOutAndTheOthersEarnTheLevel) {
    useRounds({{stepWith({"12", "12"})},
               {stepWith({"21"})},
               {QJsonObject{{"answer", QJsonArray{"11"}}}},
               {stepWith({"22"})}});
    startPlaying();
    // Rounds 2 and 4 are left to play and alternate until six right answers win the level. The
    // cells are written out because rightCells would count the left-out rounds too.
    for (const char *cell : {"21", "22", "21", "22", "21"}) {
        submit({cell});
        EXPECT_THAT(verdict(), HasText("+10")) << cell;
        tap("btnNext");
    }
    EXPECT_THAT(server.levelForms(), IsEmpty());
    submit({"22"});
    tap("btnNext");

    EXPECT_THAT(server.levelForms(), ElementsAre(HasFields({{"level_up", "true"}, {"score", "60"}})));
    EXPECT_THAT(log(), AllOf(HasText("round 1 is left out: a round's answer names a cell twice"),
                             HasText("round 3 is left out: a grid has 0 cells")));
}

TEST_F(SymbolShift, ALevelThatCannotBePlayedIsRefusedAndNotPosted) {
    const QJsonObject noGrid{{"answer", QJsonArray{"11"}}};
    // In turn: no rounds, a round without steps, an answer without cells, a step without a grid,
    // five cells of which "13" lies outside the 2 x 2 grid, a cell named twice in one step, and a
    // cell named by two steps.
    for (const std::vector<QJsonArray> &rounds :
         std::vector<std::vector<QJsonArray>>{{},
                                              {QJsonArray()},
                                              {{stepWith({})}},
                                              {{noGrid}},
                                              {{stepWith({"11", "12", "21"}), stepWith({"22", "13"})}},
                                              {{stepWith({"12", "12"})}},
                                              {{stepWith({"21"}), stepWith({"21"})}}}) {
        useRounds(rounds);
        openGame("symbol-shift");
        EXPECT_FALSE(canTap("btnstart") || canTap("btnStopGame"));
        tap("btnLeave");
    }
    EXPECT_THAT(server.received("submit"), IsEmpty());
}

TEST(SymbolShiftRules, CellsShrinkAsTheGridGrows) {
    // A single row gets the same 35 as seven rows; the shrinking runs from 90 at two rows through
    // 45 at four to 35 at seven.
    for (const auto &[rows, side] : std::map<size_t, int>{{1, 35}, {2, 90}, {3, 90}, {4, 45}, {6, 45}, {7, 35}})
        EXPECT_EQ(symbol_shift::cellSide(rows), side) << rows;
}

} // namespace
