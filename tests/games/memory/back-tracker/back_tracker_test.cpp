/*
 * Tests back-tracker from its plain rules up to whole sessions. The rule tests call functions
 * directly; the others use the player fixture, which opens a game at a chosen level, waits for
 * trials by counting played sounds, and answers from the level the server holds. Edits meant for
 * the first level are made before it starts. Outcomes are read from the screen, from the played
 * sounds and from the forms the server received.
 */
#include "games/memory/back-tracker/instructions.h"
#include "games/memory/back-tracker/rules.h"
#include "tests/games/memory/back-tracker/player.h"

using namespace testing;

namespace {

using BackTracker = BackTrackerPlayer<AppTest>;

constexpr int dualLevel = 3;

TEST(BackTrackerRules, NinetyPercentWithoutAFalseAlarmEarnTheLevel) {
    // Each tally lists targets, correct answers and false alarms. 27 of 30 is exactly 90% and
    // passes, 8 of 9 is about 89% and fails, and a tally without targets earns nothing.
    const std::vector<std::pair<back_tracker::Tally, bool>> cases{
        {{10, 9, 0}, true}, {{30, 27, 0}, true}, {{9, 8, 0}, false}, {{10, 10, 1}, false}, {{0, 1, 0}, false}};
    for (const auto &[tally, isEarned] : cases)
        EXPECT_EQ(tally.earnsLevel(), isEarned) << tally.correct << " of " << tally.targets;
}

TEST(BackTrackerRules, LevelsThatCannotBePlayedAreRefused) {
    // The columns are trials, seconds between them, and targets. Two trials can hold at most four
    // targets, a position and a letter each, so 4 passes and 5 is refused.
    const std::vector<std::tuple<size_t, float, int, bool>> cases{
        {2, 3, 4, true},  {2, 3, 0, true},      {0, 3, 0, false}, {2, 0, 1, false},
        {2, 3, 5, false}, {2, 1e30F, 1, false}, {2, 3, -1, false}};
    for (const auto &[trials, timing, targets, isPlayable] : cases) {
        APIServer::DataLevelRNC level{.no_anwers = targets, .timing = timing};
        level.trials.resize(trials);
        EXPECT_EQ(back_tracker::faultOf(level).isEmpty(), isPlayable) << trials << ' ' << timing << ' ' << targets;
    }
}

TEST_F(BackTracker, EveryInstructionHasItsOwnClipInEachLanguage) {
    startApp();
    QSet<QByteArray> recordings;
    for (const QString mode : {"position", "audio", "dual"})
        for (const QString back : {"1", "2", "3"})
            for (const char *language : {"en", "tr", "zh"}) {
                const auto instruction = back_tracker::instructionFor(mode + '-' + back, language);
                ASSERT_TRUE(instruction);
                EXPECT_THAT(instruction->text, HasText(back));
                const Clip clip = app->engine.clip(instruction->clip);
                recordings << QByteArray(clip.samples.constData(), clip.samples.size());
            }
    // Three modes, three distances and three languages make 27; two instructions that shared a
    // recording would collapse into one entry of the set.
    EXPECT_EQ(recordings.size(), 27);
    EXPECT_FALSE(back_tracker::instructionFor("dual-4", "en"));
}

TEST_F(BackTracker, TrialsFollowTheInstructionAtTheLevelsIntervalAndTheLastStaysOpenAsLong) {
    startLevel(12); // 2.5 s
    int flashes = 0;
    for (int place = 0; place < 9; ++place)
        QObject::connect(&object(QString("trials%1").arg(place)), &SceneObject::played, [&] { ++flashes; });
    awaitResult();

    const auto &played = sound->played;
    ASSERT_THAT(played, SizeIs(18));
    EXPECT_EQ(flashes, 17);
    EXPECT_EQ(played[0].name, "back-tracker/dual_2");
    // The first trial waits for the instruction to finish and then for one whole interval.
    EXPECT_NEAR(played[1].at - played[0].at, played[0].length + 2.5, 2 * frameTime);
    constexpr float oneFrame = frameTime + 0.001F;
    for (size_t trial = 2; trial < played.size(); ++trial)
        EXPECT_NEAR(played[trial].at - played[trial - 1].at, 2.5, oneFrame);
    // The last trial keeps its full interval for a response before the result appears.
    EXPECT_NEAR(now() - played.back().at, 2.5, oneFrame);
}

TEST_F(BackTracker, EachTrialTakesOneResponseOfEachKind) {
    // Three targets in four trials: the player presses wrongly in the first and third, takes both
    // in the second and misses the one in the fourth.
    useTrials({"", "ps", "", "p"});
    startLevel(dualLevel);
    EXPECT_FALSE(canTap("btnAnswerSound")) << "before any trial";
    awaitTrial();
    tap("btnAnswerPostion");
    EXPECT_EQ(text("txtScoreTotal") + text("imgPostionCorret"), "Score: 0INCORRECT");
    EXPECT_FALSE(canTap("btnAnswerPostion")) << "until the next trial";
    EXPECT_TRUE(canTap("btnAnswerSound"));

    awaitTrial();
    // The second round of presses must add nothing: each target is worth 10, and both are already
    // taken.
    for (int presses = 0; presses < 2; ++presses) {
        pressKey(Qt::Key_P);
        pressKey(Qt::Key_S);
        frame();
        EXPECT_EQ(text("txtScoreTotal"), "Score: 20");
    }
    awaitTrial();
    tap("btnAnswerSound");
    awaitResult();

    EXPECT_EQ(text("txtCorrectTotal"), "2/3Correct\n1/3Missed\n2 Incorrect\n(Total 66.66667%)");
    EXPECT_EQ(text("text") + text("txtLevelUpNumber"), "You're still in Level LEVEL 3");
    EXPECT_THAT(server.levelForms(), ElementsAre(HasFields({{"level_up", "false"}, {"score", "15"}})));
}

TEST_F(BackTracker, TheTypeDecidesTheButtonsAndTheKeys) {
    const std::vector<std::tuple<QString, bool, bool, QString>> cases{{"position", true, false, "Score: 10"},
                                                                      {"audio", false, true, "Score: 0"},
                                                                      {"new", true, true, "Score: 0"}};
    for (const auto &[mode, hasPosition, hasSound, score] : cases) {
        editLevels([type = mode](QJsonObject &level) {
            level["type"] = type;
            level["sound"] = "unknown";
            level["no_anwers"] = 1;
            level["trials"] = QJsonArray{QJsonObject{{"position", 9}, {"audio", "?"}, {"position_answer", true}}};
        });
        startLevel(1);
        wait(3.1F);
        // Both keys are pressed for each type. With position alone S is ignored and P earns 10;
        // with audio alone P is ignored; with both, the wrong S costs what P earned.
        pressKey(Qt::Key_P);
        pressKey(Qt::Key_S);
        frame();
        EXPECT_EQ(std::tuple(isShown("btnAnswerPostion"), isShown("btnAnswerSound"), text("txtScoreTotal")),
                  std::tuple(hasPosition, hasSound, score));
    }
}

TEST_F(BackTracker, EveryPracticeLevelCanBeWon) {
    options()->levelsPerCourse = 15;
    options()->sessionTime = 3000;
    startLevel(1);
    for (int number = 1; number <= 15; ++number) {
        winBlock();
        tap("btnNextLevel");
    }
    EXPECT_THAT(server.levelForms(), AllOf(SizeIs(15), Each(HasFields({{"level_up", "true"}}))));
    EXPECT_THAT(server.sessionForms(), ElementsAre(HasFields({{"completed", "true"}})));
}

TEST_F(BackTracker, ABlockWithoutTargetsShowsZeroPercent) {
    useTrials({""});
    startLevel(1);
    awaitResult();
    // With no targets the share has no divisor, and the text must still be a plain 0%.
    EXPECT_THAT(text("txtCorrectTotal"), HasText("(Total 0%)"));
}

TEST_F(BackTracker, ATimeOutEndsTheBlockOnceTheInstructionIsOver) {
    options()->language = "tr";
    options()->sessionTime = 1;
    startLevel(1);
    awaitResult();
    // The session time of 1 s runs out during the instruction, but the block ends only when the
    // recording does.
    EXPECT_NEAR(now(), sound->played[0].length, 0.05);
    EXPECT_EQ(text("txtTime") + ' ' + text("txtCorrectLevel"), "0:00 Seviye Atlama 1");

    // The timeout alone posts no session; tapping btnnext does.
    EXPECT_THAT(server.sessionForms(), IsEmpty());
    tap("btnnext");
    EXPECT_THAT(server.sessionForms(), ElementsAre(HasFields({{"session_log_id", "501"}, {"completed", "false"}})));
    tap("btnNextCourse");
    EXPECT_EQ(sceneIndex(), scenes::gameList);
}

TEST_F(BackTracker, ANextCourseStartsAfreshAndItsFirstLevelLostIsNoLevelUp) {
    options()->levelsPerCourse = 2;
    useTrials({"p"});
    startLevel(dualLevel);
    winBlock();
    EXPECT_EQ(text("txtLevelUpTotal"), "1/1 Correct\n0/1 Missed\n0 Incorrect\n(Total 100%)");
    EXPECT_TRUE(isShown("imglvUp"));
    tap("btnNextLevel");
    winBlock();
    tap("btnNextLevel");
    tap("btnNextCourse");
    wait(1);
    // The first course used levels 3 and 4, so the next opens at 5 with the clock full again.
    EXPECT_EQ(text("txtTime") + ' ' + text("txtLevel"), "5:00 Basic - Level: 5");

    tap("btnstart");
    awaitResult();
    EXPECT_TRUE(isShown("imglv"));
    EXPECT_THAT(
        server.lastLevelForm(),
        HasFields(
            {{"subgame_course_id", "102"}, {"score", "0"}, {"session_log_id", "502"}, {"new_session", "true"}}));
}

TEST_F(BackTracker, AnEarlyPressWaitsAndFailedPostsArriveOnce) {
    options()->levelsPerCourse = 1;
    useTrials({"p"});
    startLevel(1);
    server.inject("submit-level", Fault::status(500));
    winBlock();
    // The retry is held open, so both taps on btnNextLevel arrive while the post is unfinished and
    // must not move the game on.
    server.inject("submit-level", Fault::stall());
    tap("btnRetry");
    tap("btnNextLevel");
    tap("btnNextLevel");
    EXPECT_TRUE(isShown("popUpLevelup"));

    system->isReachable = false;
    server.heal();
    settle();
    EXPECT_FALSE(isShown("popUpComplete"));
    system->isReachable = true;
    tap("btnRetry");
    // btnNextLevel was not tapped again: the early press was remembered and took effect once the
    // posts had arrived.
    EXPECT_TRUE(canTap("btnNextCourse"));
    EXPECT_THAT(server.levelForms(), ElementsAre(HasFields({{"score", "10"}})));
    EXPECT_THAT(server.sessionForms(), ElementsAre(HasFields({{"completed", "true"}})));
}

TEST_F(BackTracker, AnUnplayableLevelIsRefusedAfterTheResultOfTheOneBefore) {
    startLevel(1);
    // Emptying the trials after the start leaves the running block as it is; only the level that
    // comes next is unplayable.
    useTrials({});
    awaitResult();
    tap("btnnext");
    wait(30, 0.25F);
    tap("btnLeave");

    openGame("back-tracker");
    EXPECT_FALSE(canTap("btnstart"));
    EXPECT_THAT(server.levelForms(), SizeIs(1));
}

} // namespace
