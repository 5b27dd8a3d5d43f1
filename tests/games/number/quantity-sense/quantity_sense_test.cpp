/*
 * Plays whole levels against a scripted server, clock and random source, then compares the screen
 * and the posted forms with the expected run. The shared fixture adds useLevel(), which replaces
 * the next configuration file and therefore has to run before the level is opened. Trials are won
 * through the player's counting; tests that outwait the view time store the right button first,
 * since hidden dots count as 0. Expected scores follow from 10 points for a right answer.
 */
#include "tests/games/number/quantity-sense/player.h"

using namespace testing;

namespace {

class QuantitySense : public QuantitySensePlayer<AppTest> {
public:
    // The next configuration file has this one level, as number 1.
    void useLevel(const QByteArray &members) {
        // The empty first entry takes index 0, so the level lands at index 1. The given members
        // come last, and a test that passes its own "type" relies on the later one replacing "A".
        server.inject("JsonFileCongif", Fault::body(R"({"level": [{}, {"type": "A", "rangeMin": 2, "rangeMax": 12,
            "layout": ["Grid"], "Size": [["Large"], ["Large"]], )" +
                                                    members + "}]}"));
    }

    bool isComplete() { return app->shell.isAnyGameComplete(); }
};

TEST_F(QuantitySense, NineRightAnswersInARowEarnTheNextLevel) {
    openLevel(2);
    EXPECT_EQ(text("txtLevel"), "Elementary - Level 2");
    EXPECT_EQ(text("txtInstruction"), "Which side has more dots?");
    tap("btnStart");
    answerRight(8);
    // One wrong answer after eight right ones has to break the run, so the next eight earn nothing
    // yet.
    tap(rightButton() == "btnDot1" ? "btnDot2" : "btnDot1");
    EXPECT_EQ(text("txtCorrect"), "INCORRECT");
    tap("btnNext");
    answerRight(8);
    EXPECT_THAT(server.levelForms(), IsEmpty());
    answerRight();
    // 17 right answers at 10 points make 170, while the sound count of 18 includes the wrong
    // trial.
    EXPECT_EQ(text("txtScoreTotal"), "Score: 170");
    EXPECT_THAT(server.received("Which has more_.mp3"), SizeIs(18));

    // The next level's first trial waits for the popup's button, with the clocks standing, and then shows its
    // dots for the view time.
    const QString time = text("txtTime");
    const auto dots = [this] {
        return dotsIn("showDot1") + dotsIn("showDot2") + dotsIn("showDot4Spread") + dotsIn("showDot4Grid");
    };
    // Six seconds is longer than the four-second view time, so a clock running behind the popup
    // would show.
    wait(6);
    EXPECT_EQ(text("txtTime"), time);
    EXPECT_EQ(dots(), 0);
    EXPECT_EQ(text("txtTiming"), "00:04");
    EXPECT_EQ(text("txtLevel") + '|' + text("txtLevelUp"), "Elementary - Level: 3|Level: 3");
    EXPECT_THAT(server.received("Estimate"), IsEmpty());
    tap("btnNextLevel");
    EXPECT_THAT(text("txtInstruction"), HasText("Estimate"));
    EXPECT_THAT(sound->names().last(), HasText("Estimate"));
    const QString right = rightButton();
    const float shown = now();
    waitUntil([&] { return dots() == 0; }, 10, 0.25F);
    EXPECT_NEAR(now() - shown, 4, 0.001);
    tap(right);
    EXPECT_EQ(text("txtCorrect"), "CORRECT");
    tap("btnNext");

    tap("btnStopGame");
    EXPECT_EQ(text("txtTime"), "00:00");
    EXPECT_FALSE(isComplete());
    // Level 2 is posted as won with its 170 points, and the stopped level 3 with the 10 points of
    // its one right answer. The second form carries log id 501 instead of 0 and no longer asks for
    // a new session.
    EXPECT_THAT(server.levelForms(), ElementsAre(HasFields({{"course_level_id", "1002"},
                                                            {"level_up", "true"},
                                                            {"score", "170"},
                                                            {"session_log_id", "0"},
                                                            {"new_session", "true"}}),
                                                 HasFields({{"course_level_id", "1003"},
                                                            {"level_up", "false"},
                                                            {"score", "10"},
                                                            {"session_log_id", "501"},
                                                            {"new_session", "false"}})));
    EXPECT_THAT(server.sessionForms(),
                ElementsAre(HasFields({{"course_level_id", "1003"}, {"completed", "false"}})));
    tap("btnNextCourse");
    EXPECT_EQ(sceneIndex(), scenes::gameList);
}

TEST_F(QuantitySense, EveryPracticeLevelIsWonByCountingWhatIsShown) {
    options()->levelsPerCourse = 15;
    startLevel(1);
    for (int number = 1; number <= 15; ++number) {
        SCOPED_TRACE(number);
        EXPECT_NE(text("txtInstruction"), "");
        // Levels 13 and 14 show one of the two sides as a number, so exactly one of the two values
        // is visible; the player reads that text instead of counting dots.
        EXPECT_EQ(isShown("showDot1Value") + isShown("showDot2Value"), number == 13 || number == 14 ? 1 : 0);
        ASSERT_NO_FATAL_FAILURE(answerRight(9));
        if (number < 15) tap("btnNextLevel");
    }
    EXPECT_THAT(server.levelForms(), AllOf(SizeIs(15), Each(HasFields({{"level_up", "true"}, {"score", "90"}}))));
    EXPECT_THAT(server.sessionForms(), ElementsAre(HasFields({{"completed", "true"}})));
    EXPECT_TRUE(isComplete());
}

TEST_F(QuantitySense, TheDotsGoWhenTheViewTimeIsOver) {
    // Frames of a quarter second land on exactly 0.
    const struct {
        QByteArray timeView;
        // The clock drops the fraction, so 2.5 seconds starts at 00:02 while the dots still stay
        // for the full 2.5.
        QString clock;
        float seen;
    } cases[] = {
        {"2", "00:02", 2}, {"2.5", "00:02", 2}, {"0.5", "00:00", 0.5F}, {"12", "00:12", 12}, {"70", "01:10", 70}};
    for (const auto &[timeView, clock, seen] : cases) {
        useLevel(R"("Ratio": 0.5, "timeView": )" + timeView);
        startLevel(1);
        EXPECT_EQ(text("txtTiming"), clock);
        const QString right = rightButton();
        const float began = now();
        waitUntil([&] { return dotsIn("showDot1") + dotsIn("showDot2") == 0; }, 80, 0.25F);
        EXPECT_EQ(now() - began, seen);
        EXPECT_EQ(text("txtTiming"), "00:00");
        tap(right);
        EXPECT_EQ(text("txtCorrect"), "CORRECT");
    }
}

TEST_F(QuantitySense, TheReferencesOutlastTheDotsAndOnlyOneZoneIsRight) {
    options()->language = "zh";
    useLevel(R"("type": "P1", "option": [10, 11], "timeView": 1)");
    openLevel(1);
    EXPECT_EQ(text("txtInstruction"), "");
    // The scripted draw yields 12 dots, more than both references, so the right zone is answer5 (1
    // + 2 + 2).
    random->script = {10};
    tap("btnStart");
    EXPECT_THAT(sound->names(), ElementsAre("quantity-sense/soundClipEstimate"));
    EXPECT_EQ(dotsIn("showDot4Grid"), 12);
    wait(1.1F);
    EXPECT_FALSE(isShown("showDot4Grid"));
    EXPECT_EQ(dotsIn("Answer1"), 11);
    EXPECT_FALSE(isShown("answer7"));

    QStringList verdicts;
    for (const char *zone : {"answer1", "answer3", "answer5"}) {
        tap(zone);
        verdicts << text("txtCorrect");
        // Refilled before the tap, since that tap starts the trial which takes the draw.
        random->script = {10};
        tap("btnNext");
    }
    EXPECT_THAT(verdicts, ElementsAre("错误", "错误", "正确"));
}

TEST_F(QuantitySense, ANextCourseRunsOnTheTimeThatIsLeftEvenBehindItsPopup) {
    options()->levelsPerCourse = 1;
    options()->sessionTime = 5;
    startLevel(1);
    answerRight(9);
    tap("btnNextCourse");
    EXPECT_FALSE(isComplete());
    EXPECT_TRUE(isShown("popUpLevelup"));
    // The popup is still open when the five seconds run out; the session has to end by itself,
    // close the popup and post the second course with nothing won.
    wait(6);
    EXPECT_FALSE(isShown("popUpLevelup"));
    EXPECT_THAT(text("txtSession"), HasText("Current Score: 0"));
    EXPECT_THAT(server.levelForms(), ElementsAre(_, HasFields({{"subgame_course_id", "102"},
                                                               {"course_level_id", "1002"},
                                                               {"level_up", "false"},
                                                               {"session_log_id", "501"},
                                                               {"new_session", "true"}})));
    EXPECT_THAT(server.sessionForms(),
                ElementsAre(HasFields({{"completed", "true"}}), HasFields({{"completed", "false"}})));
}

TEST_F(QuantitySense, DotsThatWentBehindTheNextCoursesPopupAreDrawnAnew) {
    options()->levelsPerCourse = 1;
    startLevel(1);
    answerRight(9);
    tap("btnNextCourse");
    // The dots' view time passes behind the popup here, so dots counted after the next tap must
    // come from a fresh drawing.
    wait(10);
    tap("btnNextLevel");
    EXPECT_GT(dotsIn("showDot1"), 0);
}

TEST_F(QuantitySense, TimeRunningOutOverAnAnswerPostsItOnceThoughThePostFails) {
    options()->sessionTime = 2;
    startLevel(1);
    tap(rightButton());
    // Queued before the time runs out, so it is the post made at the end of the session that
    // fails.
    server.inject("submit-level", Fault::status(500));
    wait(4);
    tap("btnRetry");
    EXPECT_FALSE(isShown("popUpCorrect"));
    EXPECT_TRUE(canTap("btnDoneSession"));
    EXPECT_THAT(server.levelForms(), ElementsAre(HasFields({{"level_up", "false"}, {"score", "10"}})));
    EXPECT_THAT(server.sessionForms(), SizeIs(1));
}

TEST_F(QuantitySense, AFileThatCannotBeFetchedOrReadIsFetchedAgain) {
    // The faults are used up in order: a missing file, then JSON cut off in the middle. The third
    // fetch gets the real file.
    server.inject("JsonFileCongif", Fault::status(404));
    server.inject("JsonFileCongif", Fault::body(R"({"level": [)"));
    openLevel(1);
    for (int failure = 0; failure < 2; ++failure) {
        EXPECT_FALSE(canTap("btnStart"));
        tap("btnRetry");
    }
    EXPECT_FALSE(server.received("JsonFileCongif").back().headers.contains("Authorization"));
    tap("btnStart");
    answerRight();
}

TEST_F(QuantitySense, AnUnplayableLevelIsRefusedAndNothingIsPostedForIt) {
    useLevel(R"("Ratio": 0)");
    openLevel(1);
    EXPECT_THAT(log(), HasText("ratio"));
    tap("btnLeave");

    // The next course's level is not in the file.
    options()->levelsPerCourse = 1;
    useLevel(R"("Ratio": 0.5, "timeView": 1)");
    startLevel(1);
    answerRight(9);
    tap("btnNextCourse");
    // A long wait, so that a session clock left running would have time to run out and post a
    // second form.
    wait(400, 0.25F);
    tap("btnLeave");
    EXPECT_EQ(sceneIndex(), scenes::courseList);
    EXPECT_THAT(server.levelForms(), SizeIs(1));
}

} // namespace
