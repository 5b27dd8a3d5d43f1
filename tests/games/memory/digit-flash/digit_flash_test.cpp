/*
 * Tests digit-flash, in which numbers flash one after another and are then typed into slots. The
 * answer rule is called directly; the other tests open a game, let its time run, and fill and
 * submit the slots through the fixture. Six right rounds in a row win a level and post its form,
 * while the clock or Stop can end the session earlier. Tests that need known numbers replace the
 * server's levels before the game opens.
 */
#include "games/memory/digit-flash/rules.h"
#include "tests/games/memory/digit-flash/player.h"

using namespace testing;

namespace {

class DigitFlash : public DigitFlashPlayer<AppTest> {
public:
    // Every level gets this one round, and flashes as many seconds apart as its number says.
    void useOneRound() {
        editLevels([](QJsonObject &level) {
            // toObject returns a copy, so the changed round has to be put back into the level.
            QJsonObject round = level["rounds"][0].toObject();
            round["items"] = round["slot_values"] = QJsonArray{"100", "7"};
            round["no_items"] = 2;
            round["answer"] = "1007";
            level["rounds"] = QJsonArray{round};
            level["timing"] = level["number"].toInt();
        });
    }

    float secondsUntilShown(const QString &name) {
        const float began = now();
        waitFor(name);
        return now() - began;
    }
};

TEST(DigitFlashRules, TypeNComparesNumbersOfAnyLengthInAnyOrder) {
    struct Case {
        QStringList entries;
        QString type;
        QString text;
    };
    // N sorts by value and drops leading zeros, giving 0, 7, 10 and so 0710. A keeps the order
    // given, and a small n is not N, so 07 stays as it is. The last two numbers, of 21 and 20
    // digits, exceed 64 bits, so comparing them as machine integers would not do.
    for (const Case &each : std::vector<Case>{
             {{"3", "1", "2"}, "N", "123"},
             {{"3", "1", "2"}, "A", "312"},
             {{"10", "007", "000"}, "N", "0710"},
             {{"07"}, "n", "07"},
             {{"100000000000000000000", "99999999999999999999"}, "N", "99999999999999999999100000000000000000000"}})
        EXPECT_EQ(digit_flash::answerText(each.entries, each.type), each.text);
}

TEST_F(DigitFlash, NumbersFlashOnTimeAndThenTheQuestionIsAsked) {
    useOneRound();
    options()->language = "tr";
    startPlaying();
    // Each number takes two values, x then y: 100 appears at (-232, 19) and 7 at (587, -275).
    random->script = {-232, 19, 587, -275};
    EXPECT_FALSE(canTap("btnstart"));
    EXPECT_NEAR(secondsUntilShown("txtNumber"), 4, 0.05);
    EXPECT_EQ(text("txtNumber"), "100");
    EXPECT_EQ(object("txtNumber").position(), QPointF(-232, 19));
    wait(1.05F);
    EXPECT_EQ(text("txtNumber"), "7");
    EXPECT_EQ(object("txtNumber").position(), QPointF(587, -275));

    // The wait of 1.05 s used 0.05 s of the second number's interval of 1 s, so 0.95 s are left.
    EXPECT_NEAR(secondsUntilShown("popUpChoice"), 0.95, 0.06);
    EXPECT_FALSE(isShown("txtNumber") || isShown("choice3") || isShown("popUpchoice2"));
    EXPECT_EQ(text("txtInstruction"), "Sayıları aynı sırayla yaz.");
    wait(3);
    ASSERT_THAT(sound->names(), ElementsAre("digit-flash/cliplistenTuk", HasText("order-tr.mp3")));
    EXPECT_LT(sound->played[0].length, 3);
}

TEST_F(DigitFlash, SlotsFillFromTheLeftAndAHundredIsAnAnswer) {
    useOneRound();
    startPlaying();
    awaitSlots();
    EXPECT_FALSE(canTap("choice2")) << "before the first slot is filled";

    fillSlot(0, "100");
    EXPECT_TRUE(canTap("choice2"));
    fillSlot(1, "8");
    // Typing 9, clearing and pressing Done leaves the second slot empty, so submitting raises the
    // alert instead of a verdict.
    tap("choice2");
    tapItem("keys", "9");
    tap("btnKeypadClear");
    tap("btnKeypadDone");
    tap("btnstart");
    EXPECT_EQ(text("txtAlert"), "Attention, Please complete your answer.");
    tap("btnClose");

    fillSlot(1, "7");
    tap("btnstart");
    EXPECT_EQ(text("txtCorrect") + text("txtScore"), "CORRECT!!!+10");
    // The verdict goes by itself after 2 s, and the first number follows 4 s later, as it does
    // after the start.
    EXPECT_NEAR(secondsUntilShown("txtNumber"), 2 + 4, 0.07);
    EXPECT_FALSE(isShown("popUpCorrect") || isShown("Panel"));
}

TEST_F(DigitFlash, SixInARowEarnALevelThatKeepsTheFirstInterval) {
    useOneRound();
    startPlaying();
    for (int round = 0; round < 5; ++round) answerRight(round);
    // The right numbers in the wrong order break the run of five, so six more right rounds are
    // needed: 50 + 60 gives the 110 below.
    submit({"7", "100"});
    EXPECT_EQ(text("txtCorrect") + text("txtScore"), "INCORRECT!!!0");
    tap("btnNext");
    winLevel();
    EXPECT_THAT(server.levelForms(),
                ElementsAre(HasFields({{"course_level_id", "1001"}, {"level_up", "true"}, {"score", "110"}})));
    EXPECT_EQ(text("txtLevelUp"), "Level: 2");

    // The clock stands still while the level-up popup is open.
    const QString timeLeft = text("txtTime");
    wait(5);
    EXPECT_EQ(text("txtTime"), timeLeft);
    tap("btnNextLevel");
    // useOneRound gives level 2 a timing of 2 s, yet its first number takes the same 4 s as at
    // level 1.
    EXPECT_NEAR(secondsUntilShown("txtNumber"), 4, 0.05);
}

TEST_F(DigitFlash, TheClockEndsTheSessionEvenWithTheKeypadOpen) {
    options()->sessionTime = 20;
    startPlaying();
    answerRight(0);
    awaitSlots();
    tap("choice1");
    waitFor("popUpComplete");
    settle();
    // The end of the session must also close the open keypad.
    EXPECT_FALSE(isShown("popUpChoiceAnswer"));
    EXPECT_THAT(server.levelForms(), ElementsAre(HasFields({{"level_up", "false"}, {"score", "10"}})));
    EXPECT_THAT(server.sessionForms(), ElementsAre(HasFields({{"session_log_id", "501"}, {"completed", "false"}})));
    tap("btnNextCourse");
    EXPECT_EQ(sceneIndex(), scenes::gameList);
}

TEST_F(DigitFlash, ANextCourseKeepsTheLaunchTitleAndAFailedStopIsSentOnce) {
    options()->levelsPerCourse = 1;
    startPlaying();
    winLevel();
    tap("btnNextCourse");
    tap("btnNextLevel");
    answerRight(0);
    EXPECT_EQ(text("txtLevel"), "Elementary - Level: 2");

    server.inject("submit-level", Fault::status(500));
    tap("btnStopGame");
    tap("btnRetry");
    // The failed first attempt does not show up here: the two forms are the won level and the
    // retried stop.
    EXPECT_THAT(server.levelForms(), ElementsAre(_, HasFields({{"subgame_course_id", "102"},
                                                               {"score", "10"},
                                                               {"session_log_id", "501"},
                                                               {"new_session", "true"}})));
    EXPECT_THAT(server.sessionForms(),
                ElementsAre(HasFields({{"completed", "true"}}), HasFields({{"completed", "false"}})));
}

TEST_F(DigitFlash, EveryPracticeLevelCanBeWon) {
    options()->sessionTime = 3600;
    options()->levelsPerCourse = 15;
    startPlaying();
    for (int level = 1; level <= 15; ++level) {
        winLevel();
        if (level < 15) tap("btnNextLevel");
    }
    EXPECT_THAT(server.levelForms(), AllOf(SizeIs(15), Each(HasFields({{"level_up", "true"}}))));
    EXPECT_THAT(sound->names(), AllOf(Contains(HasText("any-en.mp3")), Contains(HasText("reverse-en.mp3"))));
}

TEST_F(DigitFlash, ALevelThatCannotBePlayedIsRefusedAndNotPosted) {
    // In turn: no rounds, a negative slot count, no items, a round with too many slots beside one
    // with no items, and no timing.
    for (
        const char *json :
        {R"({"timing": 1, "rounds": []})", R"({"timing": 1, "rounds": [{"no_items": -1}]})",
         R"({"timing": 1, "rounds": [{"no_items": 1}]})",
         R"({"timing": 1, "rounds": [{"no_items": 8, "items": ["1"], "answer": "1"}, {"no_items": 1, "items": []}]})",
         R"({"rounds": [{"no_items": 1, "items": [1], "answer": 1}]})"}) {
        editLevels([=](QJsonObject &level) { level = QJsonDocument::fromJson(json).object(); });
        openGame("digit-flash");
        EXPECT_FALSE(canTap("btnstart") || canTap("btnStopGame")) << json;
        tap("btnLeave");
    }
    EXPECT_THAT(server.received("submit"), IsEmpty());
}

TEST_F(DigitFlash, RoundsThatCannotBePlayedAreLeftOutAndTheOthersEarnTheLevel) {
    editLevels([](QJsonObject &level) {
        level = QJsonDocument::fromJson(R"({"id": 1001, "number": 1, "timing": 1, "rounds": [
            {"no_items": 8, "items": ["4"], "answer": "4"},
            {"no_items": 1, "items": ["1"], "answer": "1"},
            {"no_items": 1, "items": [], "answer": "5"},
            {"no_items": 2, "items": ["2", "3"], "answer": "23"}]})")
                    .object();
    });
    startPlaying();
    // Only rounds 1 and 3 can be played, and they take turns, so the six right answers go through
    // the pair three times.
    for (const QStringList &values : std::vector<QStringList>{{"1"}, {"2", "3"}, {"1"}, {"2", "3"}, {"1"}}) {
        submit(values);
        EXPECT_EQ(text("txtCorrect"), "CORRECT!!!") << values.join(' ').toStdString();
        tap("btnNext");
    }
    EXPECT_THAT(server.levelForms(), IsEmpty());
    submit({"2", "3"});
    tap("btnNext");

    EXPECT_THAT(server.levelForms(), ElementsAre(HasFields({{"level_up", "true"}, {"score", "60"}})));
    // The log numbers the rounds as the server sent them, counting those left out.
    EXPECT_THAT(log(), AllOf(HasText("round 0 is left out: it has 8 slots"),
                             HasText("round 2 is left out: it has no numbers or no answer")));
}

} // namespace
