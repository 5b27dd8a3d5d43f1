/*
 * Plays sessions of hue-grid against a test server and checks what the student sees along with the
 * forms the server receives. The inherited player works out right answers from the server's level
 * and counts the rounds, so a test that taps the submit button itself leaves that count where it
 * was. Options, level edits and injected replies are put in place before the step that uses them.
 */
#include "tests/games/memory/hue-grid/player.h"

using namespace testing;

namespace {

class HueGrid : public HueGridPlayer<AppTest> {
public:
    void startPlaying() {
        openGame("hue-grid");
        tap("btnStart");
    }
};

TEST_F(HueGrid, EveryPracticeLevelCanBeWonAndHasItsInstruction) {
    options()->levelsPerCourse = 15;
    options()->sessionTime = 3600;
    options()->language = "tr";
    startPlaying();
    EXPECT_EQ(sound->names().value(0), server.address() + "/uploads/game/es/tr/type_E1.mp3");
    // The loop wins levels 1 to 14 and moves on after each; the fifteenth win stands outside it
    // because it completes the course.
    for (int level = 2; level <= 15; ++level) {
        winLevel();
        ASSERT_EQ(text("txtLevelUp"), QString("Level %1").arg(level));
        tap("btnNextLevel");
        EXPECT_THAT(sound->names().last(), HasText("/type_"));
        EXPECT_THAT(openViews(), SizeIs(1));
    }
    winLevel();
    EXPECT_THAT(server.levelForms(), AllOf(SizeIs(15), Each(HasFields({{"level_up", "true"}, {"score", "60"}}))));
    EXPECT_THAT(server.sessionForms(), ElementsAre(HasFields({{"completed", "true"}})));
    EXPECT_TRUE(app->shell.isAnyGameComplete());
}

TEST_F(HueGrid, TapsCountOnlyInPlayAndNotTwiceInAFifthOfASecond) {
    openGame("hue-grid");
    EXPECT_FALSE(canTap("grid6[0]")) << "before Start";
    tap("btnStart");
    tap("grid6[0]");
    // The second tap comes 0.15 s after the first and is dropped, so the joined colours still read
    // "blue". The third comes 0.25 s after the tap that counted and is taken: a dropped tap does
    // not restart the wait.
    wait(0.15F);
    tap("grid6[1]");
    EXPECT_EQ(colourOf("grid6[0]") + colourOf("grid6[1]"), "blue");
    wait(0.1F);
    tap("grid6[0]");
    EXPECT_EQ(colourOf("grid6[0]"), "");
}

TEST_F(HueGrid, AWrongAnswerBreaksTheRunButKeepsThePointsAndRoundsComeRoundAgain) {
    startPlaying();
    // Every fifth round is submitted uncoloured, so no run gets beyond four and the level stays
    // open. Twelve right answers at 10 points make the 120.
    for (int round = 0; round < 15; ++round) round % 5 == 4 ? submitAndGoOn() : answerRight();
    EXPECT_EQ(text("txtCorrect"), "INCORRECT");
    EXPECT_THAT(server.levelForms(), IsEmpty());
    tap("btnStopGame");
    EXPECT_THAT(server.levelForms(),
                ElementsAre(HasFields(
                    {{"level_up", "false"}, {"score", "120"}, {"session_log_id", "0"}, {"new_session", "true"}})));
    EXPECT_THAT(server.sessionForms(), ElementsAre(HasFields({{"completed", "false"}})));
}

TEST_F(HueGrid, TimeRunsOutBehindEitherPopup) {
    options()->sessionTime = 20;
    for (const char *popup : {"popUpCorrect", "popUpLevelup"}) {
        startPlaying();
        // The first pass submits a blank answer without submitAndGoOn, so the popup stays up and
        // roundsPlayed stays 0, which winLevel in the second pass relies on.
        popup == QString("popUpCorrect") ? tap("btnStart") : winLevel();
        ASSERT_TRUE(isShown(popup));
        waitFor("popUpComplete", 21);
        EXPECT_FALSE(isShown(popup));
        EXPECT_EQ(text("txtTime"), "0:00");
    }
    EXPECT_THAT(server.levelForms(), SizeIs(3));
    EXPECT_THAT(server.sessionForms(), SizeIs(2));
}

TEST_F(HueGrid, AfterStopBeforeStartTheNextCourseIsPlayedOn) {
    openGame("hue-grid");
    const QJsonObject completed{
        {"completed", true}, {"level", server.level()}, {"next_course", QJsonObject{{"id", 102}}}};
    // The reply to Stop completes the course and names course 102. Play then goes on there without
    // another Start, as the button already reads "Submit".
    server.inject("submit-level", Fault::body(QJsonDocument(completed).toJson()));
    tap("btnStopGame");
    tap("btnNextCourse");
    tap("btnNextLevel");
    EXPECT_EQ(text("btnStart"), "Submit");
    winLevel();
    EXPECT_THAT(server.lastLevelForm(),
                HasFields({{"subgame_course_id", "102"}, {"score", "60"}, {"new_session", "true"}}));
    EXPECT_TRUE(canTap("btnNextLevel"));
    EXPECT_THAT(server.sessionForms(), SizeIs(1));
}

TEST_F(HueGrid, CellsOfLargeGridsAreToldApartByBothCoordinates) {
    editLevels([](QJsonObject &level) {
        level["colours"] = 4;
        // The coordinates 1, 12 and 11, 2 both read "112" when joined, so entries told apart by
        // that text would mix up the two cells.
        level["rounds"] = QJsonDocument::fromJson(R"([{"type": "E1", "answers": ["112red", "112blue"],
            "grids": [[[{"x": 1, "y": 12}, {"x": 11, "y": 2}]]]}])")
                              .array();
    });
    startPlaying();
    tapCell("grid6[0]");
    tapCell("grid6[1]");
    tapCell("grid6[1]");
    EXPECT_EQ(colourOf("grid6[0]") + ',' + colourOf("grid6[1]"), "blue,red");
    tap("btnStart");
    EXPECT_EQ(text("txtCorrect"), "CORRECT");
}

TEST_F(HueGrid, UnplayableLevelsAreRefused) {
    // In turn: no rounds, a round without grids, a grid whose row is empty, and seven grids for
    // six views.
    for (const char *rounds : {"[]", "[{}]", R"([{"grids": [[[]]]}])",
                               R"([{"grids": [[[{}]], [[{}]], [[{}]], [[{}]], [[{}]], [[{}]], [[{}]]]}])"}) {
        editLevels([=](QJsonObject &level) { level["rounds"] = QJsonDocument::fromJson(rounds).array(); });
        openGame("hue-grid");
        EXPECT_TRUE(canTap("btnLeave")) << rounds;
        EXPECT_FALSE(canTap("btnStart") || canTap("btnStopGame"));
    }
}

} // namespace
