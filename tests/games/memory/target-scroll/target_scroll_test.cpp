/*
 * Tests target-scroll in two parts: its rules as plain functions on small hand-made levels, and
 * visits to the game through the shared player. In play, targets are hit in their order while the
 * view scrolls after them, and the forms on the server show how the level and session were scored.
 * A level has been judged by the time the clock reads 2:59, so tests wait for that time, or stop
 * the level, before they read its form.
 */
#include "games/memory/target-scroll/rules.h"
#include "tests/games/memory/target-scroll/player.h"

using namespace testing;
using APIServer::DataGridsCC;
using APIServer::DataLevelCC;

namespace {

using TargetScroll = TargetScrollPlayer<AppTest>;

// Makes one row of equal cells, each numbered as target 1. faultOf accepts such a level, so a test
// changes just what it is about.
DataLevelCC levelOf(const QString &presentation, const QString &items, size_t columns = 3) {
    return {.target_items = items,
            .no_answers = 1,
            .item_presentation = presentation,
            .grid = {std::vector(columns, DataGridsCC{{"a"}, "a", "true", 1})}};
}

TEST(TargetScrollRules, MeasuresFollowThePresentationAndTheColumns) {
    // A case lists the level, its cell size, its spacing and the height of a scroll step. Single
    // text cells grow from 80 x 80 at 12 columns to 120 x 100 at 13.
    const std::vector<std::tuple<DataLevelCC, QSizeF, QSizeF, double>> cases{
        {levelOf("cluster", "colour", 13), {150, 70}, {10, -5}, 120},
        {levelOf("cluster", "text", 14), {150, 70}, {-0.1, -5}, 120},
        {levelOf("single", "size", 12), {100, 100}, {25, 25}, 220},
        {levelOf("single", "text", 12), {80, 80}, {25, 25}, 210},
        {levelOf("single", "text", 13), {120, 100}, {25, 25}, 210},
        {levelOf("", "text", 14), {70, 75}, {25, 25}, 250}};
    for (const auto &[level, cellSize, spacing, step] : cases) {
        const GridLayout layout = target_scroll::layoutOf(level);
        EXPECT_EQ(std::tuple(layout.cellSize, layout.spacing, target_scroll::LineHeight(level)),
                  std::tuple(cellSize, spacing, step));
    }
}

TEST(TargetScrollRules, ACellShowsItsLastKnownEntryOrTheWholeClusterBackwards) {
    // "pink" is no known colour, so the face falls back to "blue", the last entry that is known;
    // "pink" alone leaves the face empty. A cluster joins its entries from last to first, with two
    // spaces after each.
    const std::vector<std::tuple<DataLevelCC, std::vector<QString>, target_scroll::Face>> cases{
        {levelOf("cluster", "colour"), {"1", "2"}, {.text = "2  1  "}},
        {levelOf("single", "colour"), {"red", "blue", "pink"}, {"", "circle", "blue", "blue"}},
        {levelOf("single", "colour"), {"pink"}, {}},
        {levelOf("single", "shape"), {"star", "heart", "moon"}, {"", "heart", "purple", "heart"}},
        {levelOf("single", "size"), {"small"}, {"", "square", "purple", "small", 0.6}},
        {levelOf("single", "word"), {"a", "b"}, {.text = "b"}},
        {levelOf("single", "word"), {}, {}}};
    for (const auto &[level, entries, face] : cases)
        EXPECT_EQ(target_scroll::faceOf(level, {entries}, 3), face) << PrintToString(entries);
}

TEST(TargetScrollRules, LevelsWithoutAGridToShowAreRefused) {
    // In turn: no rows, an empty first row, 41 columns, a second row of 5000 cells, and no
    // targets.
    const std::vector<std::function<void(DataLevelCC &)>> damages{
        [](auto &level) { level.grid.clear(); },
        [](auto &level) { level.grid.insert(level.grid.begin(), std::vector<DataGridsCC>()); },
        [](auto &level) { level.grid[0].resize(41); }, [](auto &level) { level.grid.emplace_back(5000); },
        [](auto &level) { level.no_answers = 0; }};
    EXPECT_EQ(target_scroll::faultOf(levelOf("cluster", "text")), "");
    for (size_t index = 0; index < damages.size(); ++index) {
        DataLevelCC level = levelOf("cluster", "text");
        damages[index](level);
        EXPECT_NE(target_scroll::faultOf(level), "") << index;
    }
}

TEST_F(TargetScroll, TargetsCountOnlyInTheirOrderAndWhileTheClockRuns) {
    openGame("target-scroll");
    EXPECT_FALSE(canTap(target(1))) << "before Start";
    tap("btnstart");
    EXPECT_TRUE(canTap(target(1)));
    // The first tap is on a cell that is no target and the second is out of turn; neither scores
    // or makes a sound.
    tap(target(0));
    tap(target(2));
    EXPECT_EQ(text("txtScoreTotal"), "Score: 0");
    EXPECT_THAT(sound->names(), IsEmpty());

    hit(1, 2);
    EXPECT_EQ(text("txtScoreTotal"), "Score: 2");
    EXPECT_FALSE(canTap(target(1)));

    // The last target brings up the next page: 8 points from the first page and 1 from the second
    // make 9.
    hit(3, targetCount());
    tap(target(1)); // of the next page
    EXPECT_EQ(text("txtScoreTotal"), "Score: 9");
}

TEST_F(TargetScroll, TheViewStepsDownAfterTwoLinesAndTheRewindEndsARunningStep) {
    startLevel(6); // three targets to a line
    hit(1, 5);
    wait(1);
    EXPECT_EQ(view().offset(), 0);
    // The sixth hit completes the second line and starts a step of 220 that takes half a second,
    // so after a quarter the view is at 110.
    hit(6, 6);
    wait(0.25F);
    EXPECT_NEAR(view().offset(), 110, 1);
    wait(0.5F);
    EXPECT_EQ(view().offset(), 220);

    // After 0.1 s of the next step the offset is 220 + 44 = 264. The rewind starts from there and
    // covers 160 in its first 0.1 s; a step still running would pull against it.
    hit(7, 12);
    wait(0.1F);
    tap("btnReplay");
    wait(0.1F);
    EXPECT_NEAR(view().offset(), 264 - 160, 1);
    wait(1);
    EXPECT_EQ(view().offset(), 0);
}

TEST_F(TargetScroll, EveryPracticeLevelKeepsItsNextTargetInSight) {
    for (int number = 1; number <= 15; ++number) {
        startLevel(number);
        const GridLayout layout = object<Grid>("grid").layout();
        const double pitch = layout.cellSize.height() + layout.spacing.height();
        EXPECT_GE(pitch * view().scale(), 60) << number;
        for (int place = 1; place <= targetCount(); ++place) {
            const int row = indexOf(place) / layout.count;
            // This is the middle of the target's row, measured from the top of the view. With a
            // pitch of 65 and an offset of 120, row 4 lies at 4.5 * 65 - 120 = 172.5.
            const double middle = (row + 0.5) * pitch - view().offset();
            EXPECT_TRUE(middle > 15 && middle < view().size().height() - 15) << number << ", target " << place;
            tap(target(place));
            wait(0.5F, 0.25F);
        }
        EXPECT_EQ(text("txtScoreTotal"), "Score: " + QString::number(targetCount()));
    }
}

TEST_F(TargetScroll, ALevelWonAtMinuteTwoAndOneLostAtTheTimeOut) {
    startLevel(1);
    hit(1, 8);
    waitForClock("2:59");
    EXPECT_EQ(text("txtLevelUp"), "<size=35>Level Up!</size> \nYou are now in \n <color=red>Level 2</color> ");
    tap("btnNextLevel");
    EXPECT_FALSE(isShown("btnReplay"));

    hit(1, 15);
    // The clock ends on "00:00", not "0:00"; a wait for the wrong text would run to its limit.
    waitForClock("00:00");
    EXPECT_EQ(text("txtTryLv"), "Sorry! You are still in \n<color=red>Level 2</color>");
    // The session form goes out once the level's result is dismissed, and the session's score adds
    // both levels: 8 + 15 = 23.
    EXPECT_THAT(server.sessionForms(), IsEmpty());
    tap("btnNextTryLv");

    EXPECT_THAT(
        server.levelForms(),
        ElementsAre(
            HasFields({{"level_up", "true"}, {"score", "8"}, {"session_log_id", "0"}, {"new_session", "true"}}),
            HasFields({{"course_level_id", "1002"},
                       {"level_up", "false"},
                       {"score", "15"},
                       {"session_log_id", "501"},
                       {"new_session", "false"}})));
    EXPECT_THAT(server.sessionForms(), ElementsAre(HasFields({{"completed", "false"}})));
    EXPECT_THAT(text("txtSession"), HasText("Current Score: 23"));
    EXPECT_THAT(server.received("heath-check"), IsEmpty());
    tap("btnNextCourse");
    EXPECT_EQ(sceneIndex(), scenes::gameList);
}

TEST_F(TargetScroll, TheNextVisitStartsANewSessionUnderTheLastLogId) {
    startLevel(1);
    tap("btnStopGame");
    tap("btnNextTryLv");
    tap("btnNextCourse");
    ASSERT_EQ(sceneIndex(), scenes::gameList);

    // The log id from the first visit outlives the return to the game list, though this visit
    // counts as a new session.
    startLevel(1);
    hit(1, 2);
    tap("btnStopGame");
    EXPECT_THAT(server.levelForms(),
                ElementsAre(HasFields({{"session_log_id", "0"}, {"new_session", "true"}}),
                            HasFields({{"score", "2"}, {"session_log_id", "501"}, {"new_session", "true"}})));
}

TEST_F(TargetScroll, AReplayKeepsThePointsButNotTheHits) {
    startLevel(1);
    // Seven hits before the replay and seven after it earn 14 points, yet the level with its eight
    // targets is lost, because the hits start over.
    hit(1, 7);
    tap("btnReplay");
    hit(1, 7);
    waitForClock("2:59");
    EXPECT_THAT(server.lastLevelForm(), HasFields({{"level_up", "false"}, {"score", "14"}}));
}

TEST_F(TargetScroll, TheNextCourseHasItsOwnClockTestAndHits) {
    options()->levelsPerCourse = 1;
    startLevel(1);
    hit(1, 8);
    // These hits fall on the next page, so 16 stand when the course ends. The next course is
    // judged on its single hit, which shows that they are not carried over.
    hit(1, 8);
    waitForClock("2:59");
    EXPECT_THAT(server.sessionForms(), ElementsAre(HasFields({{"completed", "true"}})));

    tap("btnNextCourse");
    EXPECT_EQ(text("txtTryLv") + ", " + text("txtTime"), "Level: 2, 6:00");
    tap("btnNextTryLv");
    hit(1, 1);
    waitForClock("2:59");
    EXPECT_THAT(server.lastLevelForm(), HasFields({{"subgame_course_id", "102"},
                                                   {"level_up", "false"},
                                                   {"score", "1"},
                                                   {"session_log_id", "502"},
                                                   {"new_session", "true"}}));
}

TEST_F(TargetScroll, FailedPostsLoseNoPointsAndCountNoneTwice) {
    startLevel(1);
    hit(1, 3);
    // The two faults meet the post at 2:59 and the one on Stop. Play goes on after the first
    // without an automatic retry, the first tap on Retry gets the level through, and the second
    // sends the session form that failed while the system was unreachable.
    server.inject("submit-level", Fault::status(500), 2);
    waitForClock("2:59");
    hit(4, 8);
    wait(2);
    EXPECT_THAT(server.received("submit-level"), SizeIs(1));

    tap("btnStopGame");
    tap("btnRetry");
    system->isReachable = false;
    tap("btnNextTryLv");
    system->isReachable = true;
    tap("btnRetry");
    EXPECT_THAT(server.levelForms(),
                ElementsAre(HasFields({{"level_up", "false"}, {"score", "8"}, {"new_session", "true"}})));
    EXPECT_THAT(server.sessionForms(), SizeIs(1));
}

TEST_F(TargetScroll, AGapInTheTargetsIsPlayedUpToItAndTheClockJudges) {
    editLevels([](QJsonObject &level) {
        QJsonArray rows;
        for (const QJsonValue &row : level["grid"].toArray()) {
            QJsonArray cells;
            for (const QJsonValue &cell : row.toArray()) {
                // Qt's JSON getters return copies, so the changed cells are gathered in new arrays
                // that replace the level's grid. Target 3 keeps its item but is a target no
                // longer, so target 4 cannot get its turn.
                QJsonObject each = cell.toObject();
                if (each["number"] == 3) each = {{"item", each["item"]}, {"answer", "false"}, {"number", 0}};
                cells << each;
            }
            rows << cells;
        }
        level["grid"] = rows;
    });
    startLevel(1);
    hit(1, 2);
    tap(target(4));
    EXPECT_EQ(text("txtScoreTotal"), "Score: 2");

    waitForClock("2:59");
    EXPECT_THAT(server.levelForms(), ElementsAre(HasFields({{"level_up", "false"}, {"score", "2"}})));
    EXPECT_EQ(text("txtTryLv"), "Sorry! You are still in \n<color=red>Level 1</color>");
}

TEST_F(TargetScroll, AnUnplayableLevelIsRefusedUnlessTheSessionIsOverAnyway) {
    startLevel(1);
    // The edit comes after play has begun, so it meets the level that follows. Ending the session
    // passes over that level, while the next visit refuses it and posts no second level form.
    editLevels([](QJsonObject &level) { level.remove("grid"); });
    tap("btnStopGame");
    tap("btnNextTryLv");
    EXPECT_THAT(server.sessionForms(), SizeIs(1));

    openGame("target-scroll");
    EXPECT_FALSE(canTap("btnstart") || canTap("btnStopGame") || canTap("btnReplay"));
    tap("btnLeave");
    EXPECT_THAT(server.levelForms(), SizeIs(1));
}

} // namespace
