/*
 * Tests the rules, timing, sounds and posted results of tone-chain without a window. Tests replace
 * the levels' rounds, or make the server fail or stall, before the step that depends on it; they
 * then answer through the shared player and compare popups, the log of sounds played and the forms
 * that the server received. The outcome of a level is read from the level forms, that of a visit
 * or course from the session forms.
 */
#include "tests/games/memory/tone-chain/player.h"

using namespace testing;

namespace {

class ToneChain : public ToneChainPlayer<AppTest> {
public:
    // Every level gets this one round.
    void useRound(const QByteArray &json, const QString &type = "A") {
        // Call this before the game is opened. With a single round, round() returns it whatever
        // roundsPlayed is, so wrong or incomplete answers cannot put the player out of step.
        editLevels([=](QJsonObject &level) {
            level["type"] = type;
            level["rounds"] = QJsonArray{QJsonDocument::fromJson(json).object()};
        });
    }

    void startPlaying() {
        openGame("tone-chain");
        // The same button starts the play here and submits the answers later.
        tap("btnstart");
    }
};

// Two groups of two items and two slots. The answer is the slot values joined: "5" and "Red" make
// "5Red".
const QByteArray twoGroups = R"({"items": [["1", "5"], ["Red", "red"]], "no_items": ["numbers", "colours"],
    "answer": "5Red", "slot_values": ["5", "Red"], "option": "<b>Which?</b>"})";

TEST_F(ToneChain, ItemsSoundOnTimeAndLightTheirGroups) {
    useRound(twoGroups);
    openGame("tone-chain");
    QStringList lit;
    // The name is captured by value, as the loop variable is gone by the time the signal comes.
    for (const char *name : {"sound1", "sound2"})
        QObject::connect(&object(name), &SceneObject::played, [&lit, name] { lit << name; });
    EXPECT_FALSE(isShown("sound3"));

    tap("btnstart");
    EXPECT_FALSE(canTap("btnstart"));
    waitFor("popUpChoice");

    // "red" is no key: it is silent, but keeps its place.
    ASSERT_THAT(sound->names(),
                ElementsAre("tone-chain/cliplisten", "tone-chain/clip1", "tone-chain/clip5", "tone-chain/clipRed"));
    // The first item sounds 4.5 seconds in: 3.0 for the lead-in, which later rounds have too, and
    // 1.5 more that only the first round takes.
    EXPECT_NEAR(sound->played[1].at, 4.5, 0.05);
    EXPECT_NEAR(sound->played[2].at - sound->played[1].at, 1.5, 0.02);
    // Items are 1.5 seconds apart. After "Red" come 1.5 seconds to the silent "red" and 1.5 more
    // until the popup, hence 3.0.
    EXPECT_NEAR(now() - sound->played[3].at, 3.0, 0.07);
    // Each group lights once for each of its items, the silent one included.
    EXPECT_THAT(lit, ElementsAre("sound1", "sound1", "sound2", "sound2"));
    EXPECT_EQ(text("txtInstruction"), "<b>Which?</b>");
    // The question comes from the level data, and its tags must show as plain characters.
    EXPECT_FALSE(object<Text>("txtInstruction").isMarkup());
    EXPECT_EQ(text("btnstart"), "Submit");

    // Later rounds wait for the lead-in alone; the only round comes round again.
    answerRight();
    // The time is taken right after answerRight has tapped Next, which is where the new round
    // begins.
    const float began = now();
    waitUntil([&] { return sound->names().last() == "tone-chain/clip1"; });
    EXPECT_NEAR(now() - began, 3.0, 0.05);
}

TEST_F(ToneChain, AnswersAreJudgedAndThePopupClosesByItself) {
    useRound(twoGroups);
    startPlaying();
    // One value for two slots leaves the second empty, so the answer is not judged and the same
    // round stays open for the next submit.
    submit({"5"});
    EXPECT_EQ(text("txtAlert"), "Attention, Please complete your answer.");
    tap("btnClose");

    submit({"1", "Red"});
    // The two texts are joined: the verdict, then the 0 points that a wrong answer earns.
    EXPECT_EQ(text("txtCorrect") + text("txtScore"), "INCORRECT!!!0");
    EXPECT_THAT(sound->names(), Not(Contains("cycle/clipcorrect")));
    // The popup is still there after 1.4 seconds and gone after 1.6. The next round begins within
    // half a second more, and until the choices open the button must not take a tap.
    wait(1.4F);
    EXPECT_TRUE(isShown("popUpCorrect"));
    wait(0.2F);
    EXPECT_FALSE(isShown("popUpCorrect"));
    EXPECT_FALSE(canTap("btnstart"));
    wait(0.5F);
    EXPECT_TRUE(isShown("popUpSound"));

    submit({"5", "Red"});
    EXPECT_EQ(text("txtCorrect") + text("txtScore"), "CORRECT!!!+10");
    EXPECT_EQ(text("txtScoreTotal"), "Score: 10");
    EXPECT_EQ(sound->names().last(), "cycle/clipcorrect");
}

TEST_F(ToneChain, OnlySixRightAnswersInARowEarnTheNextLevel) {
    useRound(twoGroups);
    startPlaying();
    for (int answers = 0; answers < 5; ++answers) answerRight();
    // The wrong answer breaks the row after five, so the five that follow make ten right answers
    // in all but still no level.
    submit({"1", "Red"});
    tap("btnNext");
    for (int answers = 0; answers < 5; ++answers) answerRight();
    EXPECT_THAT(server.levelForms(), IsEmpty());

    answerRight();
    // The score is 110 because the wrong answer costs the row and not the points: 11 right answers
    // at 10 each. No session has been logged yet, so the log id is 0 and the session is new.
    EXPECT_THAT(server.levelForms(), ElementsAre(HasFields({{"subgame_course_id", "101"},
                                                            {"course_level_id", "1001"},
                                                            {"level_up", "true"},
                                                            {"score", "110"},
                                                            {"session_log_id", "0"},
                                                            {"new_session", "true"}})));
    EXPECT_EQ(text("txtLevelUp"), "Level: 2");
    EXPECT_EQ(text("txtLevel"), "Elementary - Level: 2");

    // The session clock stands still while the level-up popup is open.
    const QString timeLeft = text("txtTime");
    wait(5);
    EXPECT_EQ(text("txtTime"), timeLeft);
    tap("btnNextLevel");
    tap("btnStopGame");
    // The second form carries the log id 501 and is no longer a new session. Nothing was answered
    // in level 2, so its score is 0.
    EXPECT_THAT(server.lastLevelForm(), HasFields({{"course_level_id", "1002"},
                                                   {"level_up", "false"},
                                                   {"score", "0"},
                                                   {"session_log_id", "501"},
                                                   {"new_session", "false"}}));
}

TEST_F(ToneChain, TheClockEndsTheSessionEvenWithAPickerOpen) {
    options()->sessionTime = 65;
    startPlaying();
    // One frame takes the clock just below 65 seconds, and the display drops the fraction: 1:04.
    frame();
    EXPECT_EQ(text("txtTime"), "1:04");
    answerRight();
    waitFor("popUpChoice");
    tap("choice1");
    // The picker opened by choice1 is left open on purpose, and the time runs out behind it.
    waitFor("popUpComplete");
    settle();

    EXPECT_NEAR(now(), 65, 0.15);
    EXPECT_EQ(text("txtTime"), "0:00");
    EXPECT_FALSE(isShown("popUpChoiceAnswer"));
    EXPECT_THAT(server.levelForms(), ElementsAre(HasFields({{"level_up", "false"}, {"score", "10"}})));
    EXPECT_THAT(server.sessionForms(), ElementsAre(HasFields({{"session_log_id", "501"}, {"completed", "false"}})));
    EXPECT_EQ(text("txtSession"),
              "Current Score: 10\nTotal Score: 10\nCurrent % Complete: 0%\nTotal % Complete: 0%");
    tap("btnNextCourse");
    EXPECT_EQ(sceneIndex(), scenes::gameList);
    // Leaving the game must not leave a sound playing.
    EXPECT_THAT(sound->openChannels, IsEmpty());
}

TEST_F(ToneChain, ACompletedCourseLeadsIntoTheNextOnTheTimeThatIsLeft) {
    // One level to a course, so six right answers complete it.
    options()->levelsPerCourse = 1;
    startPlaying();
    winLevel();
    EXPECT_THAT(server.lastSessionForm(), HasFields({{"subgame_course_id", "101"}, {"completed", "true"}}));

    const QString timeLeft = text("txtTime");
    tap("btnNextCourse");
    EXPECT_THAT(server.received("choose-course").back(),
                HasFields({{"new_instruction", "1"}, {"subgame_course_id", "102"}}));
    EXPECT_FALSE(isShown("popUpComplete"));
    tap("btnNextLevel");
    // The next course goes on with the time that was left, and the clock did not run while the
    // popups were open.
    EXPECT_EQ(text("txtTime"), timeLeft);

    answerRight();
    EXPECT_EQ(text("txtLevel"), "Basic - Level: 2");
    // The total on screen spans both courses, 60 and 10, while the form below carries the 10
    // points of the new level alone.
    EXPECT_EQ(text("txtScoreTotal"), "Score: 70");
    tap("btnStopGame");
    EXPECT_THAT(
        server.lastLevelForm(),
        HasFields(
            {{"subgame_course_id", "102"}, {"score", "10"}, {"session_log_id", "501"}, {"new_session", "true"}}));
}

TEST_F(ToneChain, TypedNumbersJoinIntoOneAnswer) {
    useRound(R"({"items": [["3"]], "no_items": ["numbers", "numbers"], "answer": "312"})", "X");
    startPlaying();
    // The empty second value presses Done on the keypad with nothing typed, so that slot still
    // counts as unfilled.
    submit({"3", ""});
    EXPECT_TRUE(isShown("popUpAlert"));
    tap("btnClose");

    // The 9 is cleared before 1 and 2 are typed. The first slot has kept its 3 through the alert,
    // so 3 and 12 join into 312.
    tap("choice2");
    tapItem("keys", "9");
    tap("btnKeypadClear");
    tapItem("keys", "1");
    tapItem("keys", "2");
    tap("btnKeypadDone");
    EXPECT_EQ(text("choice2"), "12");
    tap("btnstart");
    EXPECT_EQ(text("txtCorrect"), "CORRECT!!!");
}

TEST_F(ToneChain, EachLanguageHasItsClipsAndTexts) {
    struct Case {
        QString language;
        QStringList clips;
        QString verdict;
    };
    useRound(R"({"items": [["10", "Red", "Q"]], "no_items": ["colours", "alphabets"], "answer": "RedQ"})");
    // Turkish has its own numbers and colours but uses the shared letter clip, Chinese has its own
    // of all three, and ar-sa falls back to the plain clips and the English verdict.
    for (const Case &each : std::vector<Case>{
             {"tr", {"tone-chain/clip10Tuk", "tone-chain/clipRedTuk", "cycle/clipQ"}, "Doğru !!!"},
             {"zh", {"tone-chain/clip10Zh", "tone-chain/clipRedZh", "tone-chain/clipQZh"}, "正确！！！"},
             {"ar-sa", {"tone-chain/clip10", "tone-chain/clipRed", "cycle/clipQ"}, "CORRECT!!!"}}) {
        options()->language = each.language;
        // The app is started again for each language. The edited round belongs to the server and
        // outlives the restart.
        startApp();
        startPlaying();
        submit({"Red", "Q"});
        // The clip at 0 is the call to listen, so the three items are at 1 to 3.
        EXPECT_EQ(sound->names().mid(1, 3), each.clips);
        EXPECT_EQ(text("txtCorrect"), each.verdict);
        EXPECT_EQ(object<Text>("txtCorrect").hasChineseFont(), each.language == "zh");
        // Items sound 1.5 seconds apart, so a longer clip would run into the next one.
        for (const QString &name : tone_chain::itemClips(each.language))
            EXPECT_THAT(app->engine.clip(name).length(), AllOf(Gt(0.15), Lt(1.5))) << name.toStdString();
    }
}

TEST_F(ToneChain, EveryPracticeLevelCanBeWonAndAsksAloud) {
    // The time is long enough for all fifteen levels to be played in one session.
    options()->sessionTime = 3600;
    options()->levelsPerCourse = 15;
    startPlaying();
    for (int level = 1; level <= 15; ++level) {
        winLevel();
        // The fifteenth win completes the course, and there is no next level to tap.
        if (level < 15) tap("btnNextLevel");
    }
    // Each() also holds for an empty list, so the number of forms is checked with it.
    EXPECT_THAT(server.levelForms(), AllOf(SizeIs(15), Each(HasFields({{"level_up", "true"}}))));
    EXPECT_THAT(sound->names(), Contains(HasText("sum-en.mp3")));
}

TEST_F(ToneChain, ALevelThatCannotBePlayedIsRefusedAndNotPosted) {
    // The cases are no rounds at all, a round with no slots, a slot of unknown kind, too many
    // slots, and two rounds of which neither can be played.
    for (const char *rounds :
         {"[]", R"([{"no_items": []}])", R"([{"no_items": ["shapes"]}])",
          R"([{"no_items": ["colours", "colours", "colours", "colours", "colours", "colours"]}])",
          R"([{"no_items": ["numbers", "shapes"]}, {"no_items": []}])"}) {
        editLevels([=](QJsonObject &level) { level["rounds"] = QJsonDocument::fromJson(rounds).array(); });
        openGame("tone-chain");
        EXPECT_FALSE(canTap("btnstart") || canTap("btnStopGame")) << rounds;
        tap("btnLeave");
        EXPECT_EQ(sceneIndex(), scenes::courseList);
    }
    EXPECT_THAT(log(), HasText("it has no rounds"));
    EXPECT_THAT(server.received("submit"), IsEmpty());
}

// The session that was played ends with the refusal, and the way out waits for its post.
TEST_F(ToneChain, ALevelUpIntoAnUnplayableLevelPostsTheSessionBeforeTheWayOut) {
    // Only level 2 loses its rounds, so level 1 can be won and the refusal comes with the
    // level-up.
    editLevels([](QJsonObject &level) {
        if (level["number"] == 2) level["rounds"] = QJsonArray{};
    });
    startPlaying();
    // The fault hits one request, so the retry below gets through without a heal().
    server.inject("submit-session", Fault::status(500));
    winLevel();
    wait(1, 0.1F);
    ASSERT_TRUE(isShown("popUpConnect"));
    EXPECT_FALSE(canTap("btnLeave") || canTap("btnStopGame") || canTap("btnNextLevel"));

    tap("btnRetry");
    EXPECT_THAT(server.levelForms(), ElementsAre(HasFields({{"level_up", "true"}})));
    // The session is posted under level 1002, the one that was refused, and as not completed.
    EXPECT_THAT(server.sessionForms(), ElementsAre(HasFields({{"subgame_course_id", "101"},
                                                              {"course_level_id", "1002"},
                                                              {"session_log_id", "501"},
                                                              {"completed", "false"}})));
    // The server got two requests, the failed one and the retry, yet just one counts among the
    // session forms above.
    EXPECT_THAT(server.received("submit-session"), SizeIs(2));
    tap("btnLeave");
    EXPECT_EQ(sceneIndex(), scenes::courseList);
}

TEST_F(ToneChain, RoundsThatCannotBePlayedAreLeftOutAndTheOthersEarnTheLevel) {
    editLevels([](QJsonObject &level) {
        level["rounds"] = QJsonDocument::fromJson(R"([{"items": [["2"]], "no_items": [], "answer": ""},
            {"items": [["1"]], "no_items": ["numbers"], "answer": "1"},
            {"items": [["Red"]], "no_items": ["shapes"], "answer": "Red"},
            {"items": [["Red"]], "no_items": ["colours"], "answer": "Red"}])")
                              .array();
    });
    startPlaying();
    // Rounds 1 and 3 are the ones left, and they alternate. The values are written out because
    // round() counts the rounds that are left out as well and would name the wrong one.
    for (const char *value : {"1", "Red", "1", "Red", "1"}) {
        submit({value});
        EXPECT_EQ(text("txtCorrect"), "CORRECT!!!") << roundsPlayed;
        tap("btnNext");
    }
    EXPECT_THAT(server.levelForms(), IsEmpty());
    // The sixth right answer in a row, for 60 points, shows that left-out rounds neither count
    // towards the row nor break it.
    submit({"Red"});
    tap("btnNext");

    EXPECT_THAT(server.levelForms(), ElementsAre(HasFields({{"level_up", "true"}, {"score", "60"}})));
    EXPECT_THAT(sound->names(), Not(Contains("tone-chain/clip2")));
    EXPECT_THAT(log(), AllOf(HasText("round 0 is left out: it has 0 slots"),
                             HasText("round 2 is left out: a slot is of the unknown kind \"shapes\"")));
}

// Stop, the clock and the way out each end a round whose question is still on its way. The server holds the
// question until the round has ended.
TEST_F(ToneChain, AQuestionThatArrivesAfterItsRoundIsNotPlayed) {
    // Each ending takes the test as an argument, as the lambdas in this table capture nothing of
    // it.
    const std::vector<std::pair<const char *, std::function<void(ToneChain &)>>> endings{
        {"stop", [](ToneChain &test) { test.tap("btnStopGame"); }},
        {"clock", [](ToneChain &test) { test.waitUntil([&] { return test.isShown("loading"); }); }},
        {"exit", [](ToneChain &test) {
             test.tap("btnExit");
             test.tap("btnExitGame");
         }}};
    options()->sessionTime = 30;
    for (const auto &[ending, end] : endings) {
        startApp();
        startPlaying();
        // The stall keeps the recorded question pending, so the round can be ended before it
        // arrives.
        server.inject(".mp3", Fault::stall());
        waitFor("popUpChoice");
        end(*this);
        // Now the held reply is let go. The wait after it gives a late question time to sound, if
        // it were going to.
        server.heal();
        settle();
        wait(1);
        EXPECT_THAT(sound->names(), Not(Contains(HasText(".mp3")))) << ending;
    }
    // One request for each ending proves that the question was really on its way. Stop and the
    // clock each post a session, the way out posts none.
    EXPECT_THAT(server.received(".mp3"), SizeIs(3));
    EXPECT_THAT(server.sessionForms(), SizeIs(2));
}

TEST_F(ToneChain, AnAbandonedLevelUpIsNotSentByTheNextVisit) {
    startPlaying();
    // One level post fails, which leaves the 60 points of the won level unsent.
    server.inject("submit-level", Fault::status(500));
    winLevel();
    tap("btnExit");
    EXPECT_TRUE(object("popUpExitGame").look()["unsent"].toBool());
    tap("btnExitGame");

    tap("list[0]");
    tap("btnStopGame");
    // The one form is that of the new visit. The abandoned level-up with its 60 points must not be
    // among them.
    EXPECT_THAT(server.levelForms(), ElementsAre(HasFields({{"level_up", "false"}, {"score", "0"}})));
}

} // namespace
