/*
 * Plays the four exercises of rated-motion without a window: a number, posture with force, posture
 * alone, and one that needs no more than the trainer's sign-in. A trainer signs in for each
 * rating, which posts a level and after it a session. The tests stall or fail these posts to check
 * their order, and read the forms that arrived. Others cover the stopwatch, the video and the
 * sheet. Changes to the levels reach those loaded afterwards, so they are made before begin() or
 * before the step that brings the next level.
 */
#include "shell/subgame_list.h"
#include "tests/activities/rated-motion/player.h"

using namespace testing;

namespace {

class RatedMotion : public RatedMotionPlayer<AppTest> {
public:
    // Every level gets these members.
    void useMembers(const QByteArray &json) {
        // The parsed members are moved into the edit itself, as it runs long after this method has
        // returned. Members of the same name are replaced, and the rest of the level stays as it
        // was.
        editLevels([members = QJsonDocument::fromJson(json).object()](QJsonObject &level) {
            for (const QString &name : members.keys()) level[name] = members[name];
        });
    }

    // Gives the texts of a grid in order, so that a test can see both what is listed and what was
    // left out.
    QStringList lines(const QString &name) {
        const auto &grid = object<Grid>(name);
        QStringList texts;
        for (int index = 0; index < grid.count(); ++index) texts << grid.at(index).text();
        return texts;
    }
};

TEST_F(RatedMotion, ANumberFromZeroToAHundredIsSentAndEachLevelIsASession) {
    // The texts expected below are still the English ones.
    options()->language = "zh";
    begin(Exercise::Numerical);
    EXPECT_FALSE(isShown("btnIntructionPerformance"));
    signInTrainer();
    // The last one is 2^32 + 1, which would turn into an acceptable 1 if it were cut to 32 bits.
    // The others lie just outside the range, are no whole number or are empty.
    for (const char *wrong : {"101", "-1", "ten", "7.5", "", "4294967297"}) {
        enterNumber(wrong);
        EXPECT_EQ(text("txtAlert"),
                  "Number of jumps must be greater than or equal to 0 and less than or equal to 100");
        tap("btnClose");
    }
    // The lower bound is accepted, but it does not lift the level: the next form names level 1001
    // again.
    enterNumber("0");
    EXPECT_THAT(text("txtLevelUp"), AllOf(HasText("Sorry! You are still in"), HasText("Level 1")));
    beginNextLevel();
    // Counts as 100, the upper bound, and is posted as it was typed, with its leading zero.
    rate("0100");
    EXPECT_THAT(text("txtLevelUp"), AllOf(HasText("You are now in"), HasText("Level 2")));
    EXPECT_EQ(text("txtLevel"), "Elementary - Level 2");
    EXPECT_THAT(text("txtInstruction"), HasText("in 25 seconds"));
    EXPECT_EQ(preference("trainerUsername_M"), "coach");

    EXPECT_THAT(server.levelForms(),
                ElementsAre(HasFields({{"numerical_number", "0"}, {"session_log_id", "0"}}),
                            HasFields({{"numerical_number", "0100"}, {"session_log_id", "501"}})));
    EXPECT_THAT(server.levelForms(), Each(HasFields({{"course_level_id", "1001"},
                                                     {"level_up", "true"},
                                                     {"score", "0"},
                                                     {"new_session", "true"},
                                                     {"posture_percent", "0"},
                                                     {"force_percent", "0"}})));
    // Each rating closes a session of its own. The first names level 1001, where the student
    // stayed, and the second names 1002, the level just reached.
    EXPECT_THAT(server.sessionForms(),
                ElementsAre(HasFields({{"course_level_id", "1001"}, {"session_log_id", "501"}}),
                            HasFields({{"course_level_id", "1002"}, {"completed", "false"}})));
}

TEST_F(RatedMotion, PostureAndThenForceMustBeChosenAndClearingForgetsThem) {
    // The third entry has no content and must be left out, so index 2 in the list is "d" with 30
    // percent, not the entry with 50.
    useMembers(R"({"posture_performance": [{"percent": 90, "content": "a"}, {"percent": 70, "content": "b"},
        {"percent": 50, "content": ""}, {"percent": 30, "content": "d"}, {"percent": 10, "content": "e"}]})");
    begin(Exercise::PostureAndForce);
    signInTrainer();
    tap("scripPosture[0]");
    tap("btnDescriptiveOption1");
    tap("scripForce[0]");
    // Clears the posture confirmed before it as well as the force: after the next sign-in both
    // have to be chosen again.
    tap("btnClearForce");

    signInTrainer();
    EXPECT_THAT(lines("scripPosture"), ElementsAre("a", "b", "d", "e"));
    EXPECT_EQ(object<Grid>("scripPosture").layout().count, 1);
    EXPECT_EQ(object<Grid>("scripForce").layout().count, 2);
    // Opens the full text of an option without choosing it, for the button below still asks for a
    // choice.
    openDetails("scripPosture[3]");
    EXPECT_EQ(text("txtPopupInstruction"), "e");
    tap("btnCloseIntruction");
    for (const auto &[list, button] :
         Fields{{"scripPosture", "btnDescriptiveOption1"}, {"scripForce", "btnDescriptiveOption2"}}) {
        tap(button);
        EXPECT_EQ(text("txtAlert"), "Choose Option");
        tap("btnClose");
        // The second tap replaces the first, so index 2 counts: 30 percent for posture and 34 for
        // force.
        tap(list + "[1]");
        tap(list + "[2]");
        tap(button);
    }
    EXPECT_THAT(
        server.levelForms(),
        ElementsAre(HasFields({{"posture_percent", "30"}, {"force_percent", "34"}, {"numerical_number", ""}})));
}

TEST_F(RatedMotion, AnAxisWithoutCriteriaIsSkippedAndNotListed) {
    // Posture has no entries, and the first force entry has an empty content, so one criterion is
    // left in all.
    useMembers(R"({"posture_performance": [],
        "force_performance": [{"content": ""}, {"percent": 80, "content": "strong"}]})");
    begin(Exercise::PostureAndForce);
    tap("btnIntructionPerformance");
    EXPECT_FALSE(isShown("scripPerformance1"));
    // In this overview the first line is the heading, while in the rating list further down
    // "strong" has index 0.
    EXPECT_THAT(lines("scripPerformance2"), ElementsAre("Force", "strong"));
    tap("btnDonePerformance");
    signInTrainer();
    tap("scripForce[0]");
    tap("btnDescriptiveOption2");
    // The skipped posture is sent as 0, not left out.
    EXPECT_THAT(server.lastLevelForm(), HasFields({{"posture_percent", "0"}, {"force_percent", "80"}}));
}

TEST_F(RatedMotion, EveryKindOfRatingCanBeSentAgainAfterAFailure) {
    struct Case {
        Exercise exercise;
        std::function<void()> send;
        std::function<void()> sendAgain;
        Fields sent;
    };
    const auto choosePosture = [this] {
        signInTrainer();
        tap("scripPosture[1]");
        tap("btnDescriptiveOption1");
    };
    // After a failure the number and the chosen posture are still in place, so their button is
    // enough to send them again. The manual exercise has no such button, and its rating is
    // repeated by signing in again.
    const std::vector<Case> cases{
        {Exercise::Numerical,
         [&] { rate("12"); },
         [&] { tap("btnNumericalOption"); },
         {{"numerical_number", "12"}}},
        {Exercise::PostureAlone, choosePosture, [&] { tap("btnDescriptiveOption1"); }, {{"posture_percent", "80"}}},
        {Exercise::Manual, [&] { signInTrainer(); }, [&] { signInTrainer(); }, {{"subgame_course_id", "401"}}}};
    for (const Case &each : cases) {
        begin(each.exercise);
        // Fails one request, so the second attempt in each round gets through.
        server.inject("submit-level", Fault::status(500, R"({"error": "Not now."})"));
        each.send();
        EXPECT_EQ(text("txtAlert"), "Not now.");
        tap("btnClose");
        each.sendAgain();
        EXPECT_THAT(server.lastLevelForm(), HasFields(each.sent));
    }
    // The failed attempts are not in this list, which leaves one form for each exercise.
    EXPECT_THAT(server.levelForms(), SizeIs(3));
    EXPECT_THAT(server.sessionForms(), SizeIs(3));

    // A manual level ends the visit.
    EXPECT_THAT(text("txtSession"), HasText("Total % Complete: 33%"));
    tap("btnNextCourse");
    EXPECT_EQ(sceneIndex(), scenes::subgameList);
}

TEST_F(RatedMotion, ASlowSessionNeitherStopsTheNextLevelNorLosesItsRating) {
    begin(Exercise::Numerical);
    server.inject("submit-session", Fault::stall());
    rate("10");
    // The next level can begin although the last session is still unanswered.
    beginNextLevel();
    tap("btnTime");
    server.heal();
    wait(1.5F);
    // The stopwatch has run 1.5 of its 25 seconds, and the 23.5 left are rounded down.
    EXPECT_EQ(text("txtTime"), "0:23");

    server.inject("submit-session", Fault::stall());
    rate("11");
    beginNextLevel();
    rate("12");
    // The third rating is held until the stalled session is answered, so just 10 and 11 have
    // arrived. It must be neither lost nor sent ahead of that session.
    EXPECT_THAT(server.levelForms(), SizeIs(2));
    server.heal();
    settle();
    EXPECT_THAT(server.lastLevelForm(), HasFields({{"numerical_number", "12"}}));
    EXPECT_THAT(server.sessionForms(), SizeIs(3));
}

TEST_F(RatedMotion, ACompletedCourseLeadsIntoTheNextWithASessionOfItsOwn) {
    options()->levelsPerCourse = 1;
    begin(Exercise::Numerical);
    rate("10");
    // Set after the first course has been rated, so that its level is untouched and the next
    // course's level gets these members.
    useMembers(R"({"instruction": "How.", "description": "What.", "pdf": ""})");
    tap("btnNextCourse");
    // Entering the next course posts a session for it at once, before any rating there. It still
    // carries the id 501 of the first course's session.
    EXPECT_THAT(server.sessionForms(), ElementsAre(HasFields({{"subgame_course_id", "101"}, {"completed", "true"}}),
                                                   HasFields({{"subgame_course_id", "102"},
                                                              {"course_level_id", "1002"},
                                                              {"session_log_id", "501"},
                                                              {"completed", "false"}})));
    EXPECT_EQ(text("txtLevel") + ' ' + text("txtInstruction"), "Basic - Level 2 How.");
    EXPECT_THAT(text("txtLevelUp"), HasText("You are now in"));
    beginNextLevel();
    // The description takes the place of the instruction once the level has started.
    EXPECT_EQ(text("txtInstruction"), "What.");
    EXPECT_FALSE(isShown("btnOpenFilePDF"));
    rate("1");
    EXPECT_THAT(text("txtLevelUp"), HasText("Sorry!"));

    beginNextLevel();
    // Completed again, but with a level that has nothing except an id, so btnNextCourse leads out
    // to the game list.
    server.inject("submit-level", Fault::body(R"({"completed": true, "level": {"id": 7}})"));
    rate("10");
    tap("btnNextCourse");
    EXPECT_EQ(sceneIndex(), scenes::gameList);
    EXPECT_FALSE(app->shell.isAnyGameComplete());
}

TEST_F(RatedMotion, TheStopwatchCountsDownAgainAndAgainWithABeep) {
    // Rounded to 90 seconds first: after 0.9 seconds 89.1 are left, shown as 1:29. From 89.6 it
    // would be 88.7 and show 1:28.
    useMembers(R"({"timing": 89.6})");
    begin(Exercise::Numerical);
    wait(2);
    EXPECT_EQ(text("txtTime"), "");
    tap("btnTime");
    wait(0.9F);
    EXPECT_EQ(text("txtTime"), "1:29");
    waitUntil([&] { return !sound->played.empty(); }, 90);
    // Two seconds before the start and 90 of counting down.
    EXPECT_NEAR(now(), 92, 0.1);
    // At zero the stopwatch goes back to its full time and runs on by itself.
    EXPECT_EQ(text("txtTime"), "1:30");
    wait(1.5F);
    // Stops the second round after 1.5 seconds with 88.5 left, so the five seconds that follow
    // must not change the 1:28.
    tap("btnTime");
    wait(5);
    EXPECT_EQ(text("txtTime"), "1:28");

    tap("btnResetTime");
    EXPECT_EQ(text("txtTime"), "00:00");
    tap("btnTime");
    EXPECT_EQ(text("txtTime"), "1:30");
    EXPECT_THAT(sound->played, SizeIs(2));
}

TEST_F(RatedMotion, TheStopwatchCountsUpAndBearsAnyTiming) {
    struct Case {
        QByteArray members;
        QString after65Seconds;
        size_t beeps;
    };
    // Counting up, 65.5 seconds show as 1:05. A negative timing stays at zero and beeps once
    // instead of starting over. The huge one is held to a day: 86400 - 65.5 = 86334.5 seconds,
    // which is 1438 minutes and 54 seconds.
    for (const Case &each : std::vector<Case>{{R"({"timing_type": "up"})", "1:05", 0},
                                              {R"({"timing": -3})", "0:00", 1},
                                              {R"({"timing": 3e38})", "1438:54", 0}}) {
        useMembers(each.members);
        begin(Exercise::Numerical);
        // The rounds share one app, so beeps of the round before would be counted too.
        sound->played.clear();
        tap("btnTime");
        wait(65.5F);
        EXPECT_EQ(text("txtTime"), each.after65Seconds);
        EXPECT_THAT(sound->played, SizeIs(each.beeps));
    }
}

TEST_F(RatedMotion, TheVideoRepeatsUntilTheLevelEndsAndObeysItsControls) {
    begin(Exercise::Numerical);
    EXPECT_FALSE(isShown("imgVideoDefault") || isShown("panelLoading") || isShown("btnPlay"));
    tap("btnPause");
    EXPECT_FALSE(video->isPlaying());
    tap("btnPlay");
    EXPECT_TRUE(video->isPlaying());
    tap("btnReplay");
    EXPECT_TRUE(video->isPlaying() && canTap("btnPause"));

    // Applies to the next opening. The video now showing is made to end on the line below, and its
    // repeat then hangs in loading, which brings the still picture and the loading sign into view.
    video->opensAs = Playback::Status::Loading;
    video->current->reached = Playback::Status::Ended;
    settle();
    EXPECT_TRUE(isShown("imgVideoDefault") && isShown("panelLoading") && !isShown("panelBtnPlayer"));
    EXPECT_THAT(video->opened, AllOf(SizeIs(3), Each(HasText("kinetic-03.mp4"))));

    rate("10");
    tap("btnNextLevel");
    // Going on to the next level lets go of the video, even one that is still loading.
    EXPECT_EQ(video->current, nullptr);
    EXPECT_FALSE(isShown("panelLoading"));
    tap("btnStart");
    EXPECT_TRUE(video->isPlaying());
    tap("btnExit");
    tap("btnExitGame");
    EXPECT_EQ(video->current, nullptr);
}

TEST_F(RatedMotion, AVideoThatFailsIsTriedAgainOnlyAtAPress) {
    startApp();
    video->opensAs = Playback::Status::Failed;
    begin(Exercise::Numerical);
    // Long enough for a retry of its own to show up as a second opening.
    wait(5);
    EXPECT_THAT(video->opened, SizeIs(1));
    EXPECT_TRUE(isShown("txtNoVideo") && !isShown("panelLoading"));
    video->opensAs = Playback::Status::Showing;
    tap("btnPlay");
    EXPECT_TRUE(video->isPlaying() && !isShown("txtNoVideo"));
}

TEST_F(RatedMotion, APictureTakesThePlaceOfTheVideo) {
    // The level has a video as well, but its picture wins and the video is not even opened.
    useMembers(R"({"video": "https://example.org/unused.mp4"})");
    begin(Exercise::PostureAlone);
    EXPECT_EQ(object<Picture>("imgVideoDefault").image().size(), QSize(960, 540));
    EXPECT_THAT(video->opened, IsEmpty());
}

TEST_F(RatedMotion, OnlyASheetOnTheWebIsOpened) {
    begin(Exercise::Numerical);
    tap("btnOpenFilePDF");
    // The game is begun again below so that its level comes with this address. The button can
    // still be pressed, but opened stays at the one sheet from before.
    useMembers(R"({"pdf": "file:///bin/sh"})");
    begin(Exercise::Numerical);
    tap("btnOpenFilePDF");
    EXPECT_THAT(system->opened, ElementsAre(HasText("/sheet.pdf")));
}

TEST_F(RatedMotion, TheSubgameListsResumeRouteOpensIt) {
    options()->gameCode = "rated-motion";
    signIn();
    tap("list[0]");
    component<SubGame>().chooseCoures(11, 4, 402);
    settle();
    EXPECT_EQ(sceneIndex(), 26);
    EXPECT_EQ(text("txtLevel"), "Basic - Level 4");
    tap("btnStart");
    // This is the manual exercise, where the sign-in alone posts the level.
    signInTrainer();
    EXPECT_THAT(server.lastLevelForm().path, HasText("/games/11/subgames/4/"));
    EXPECT_THAT(server.lastLevelForm(), HasFields({{"subgame_course_id", "402"}}));
}

TEST_F(RatedMotion, AnEmptyLevelIsRefusedOnceTheLastSessionHasArrived) {
    begin(Exercise::Numerical);
    // Made after begin(), so the level being played is whole and the one that follows its rating
    // is empty.
    editLevels([](QJsonObject &level) { level = {}; });
    server.inject("submit-session", Fault::stall());
    rate("10");
    // While the session is unanswered the player can neither start the empty level nor leave, as
    // leaving now could lose the session.
    EXPECT_FALSE(canTap("btnLeave") || canTap("btnStart"));
    server.heal();
    settle();
    tap("btnLeave");
    EXPECT_THAT(server.sessionForms(), SizeIs(1));
}

} // namespace
