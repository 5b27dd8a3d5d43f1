/*
 * Tests the three arithmetic games without a window, on small round types built here and on the
 * practice levels. roundType() makes the level data, open() gives it to every level and opens a
 * game, and play() also taps Start. Results are read from the colours of the grid, the last sound,
 * the clocks and the forms posted to the server. A right answer earns 10 points, and finishing a
 * round type adds its bonus, so most scores can be worked out from the steps of a test.
 */
#include "tests/games/number/arithmetic/player.h"

using namespace testing;

namespace {

// A round type with a bonus of 5. Each row lists its squares as "label=number"; `more` is further JSON members.
QJsonObject roundType(const QString &type, int answers, const QStringList &rows, const QByteArray &more = {}) {
    // Row and column come from the sizes so far: a line is appended once it is full, so
    // squares.size() is the index of the row being built. "1 =2" gives a square labelled 1 with no
    // number, then one with no label whose number is 2.
    QJsonArray squares;
    for (const QString &row : rows) {
        QJsonArray line;
        for (const QString &square : row.split(' '))
            line << QJsonObject{{"position_x", QString::number(squares.size())},
                                {"position_y", QString::number(line.size())},
                                {"label", square.section('=', 0, 0)},
                                {"number", square.section('=', 1)}};
        squares.append(line);
    }
    QJsonObject round{{"type", type}, {"num_answers", answers}, {"bonus_point", 5}, {"squares", squares}};
    // These members go in last and replace those of the same name, so a test can override the
    // bonus or the squares through `more`.
    const QJsonObject further = QJsonDocument::fromJson('{' + more + '}').object();
    for (const QString &key : further.keys()) round[key] = further[key];
    return round;
}

// Squares 0 and 2 are given. Squares 1 and 3 are to be filled with 2 and 4.
const QJsonObject twoGaps = roundType("A", 2, {"1 =2", "3 =4"});
// Both pairs make the main number: 1 and 9, then 4 and 6.
const QJsonObject twoSums = roundType("B", 2, {"1 9", "4 6"}, R"("main_number": 10)");
// `numbers` sets the order in which the problems appear: square 2, then 0, then 1.
const QJsonObject threeProblems = roundType("D", 3, {"1+1=2 2+2=4 3+3=6"}, R"("numbers": [
    {"position_x": "0", "position_y": "2"}, {"position_x": "0", "position_y": "0"},
    {"position_x": "0", "position_y": "1"}])");

class Arithmetic : public ArithmeticPlayer<AppTest> {
public:
    // Every level gets these round types, of 30 seconds each.
    void open(const QJsonArray &data, const QString &code = "arith-plus") {
        editLevels([=](QJsonObject &level) {
            level["round_duration"] = 30;
            level["data"] = data;
        });
        openGame(code);
    }

    void play(const QJsonArray &data, const QString &code = "arith-plus") {
        open(data, code);
        tap("btnStart");
    }

    // The first letter of each square's colour, in capitals where it can be tapped.
    QString grounds() const {
        // "bGbR" says that squares 1 and 3 can be tapped and squares 0 and 2 cannot. One string
        // thus checks colour and locking together.
        QString letters;
        const Grid &grid = object<Grid>("content");
        for (int index = 0; index < grid.count(); ++index) {
            const QChar letter = grid.at(index).look()["ground"].toString()[0];
            letters += grid.at(index).isInteractable() ? letter.toUpper() : letter;
        }
        return letters;
    }

    // Drops the folder, so "cycle/clipError" becomes "clipError".
    QString lastSound() const { return sound->names().last().section('/', 1); }
};

TEST_F(Arithmetic, WrongEntriesTurnRedAndAreMendedAndASquareEarnsOnce) {
    open({twoGaps});
    EXPECT_FALSE(canTap(square(1))) << "before Start";
    tap("btnStart");
    EXPECT_EQ(grounds(), "bWbW");

    // Four entries in one square count as one filled square, so Submit is not offered yet. The
    // right answer is entered three times and must earn its 10 points once.
    for (const char *digits : {"2", "2", "9", "2"}) enter(1, digits);
    EXPECT_FALSE(isShown("btnStart"));
    enter(3, "5");
    // Entries look alike until they are submitted, so the colour does not give away that the 5 is
    // wrong.
    EXPECT_EQ(grounds(), "bGbG");
    EXPECT_EQ(text("btnStart"), "Submit");
    tap("btnStart");
    EXPECT_EQ(text("txtEndType"), " Sorry, you still have incorrect answer!");
    EXPECT_EQ(lastSound(), "clipError");
    wait(2.5F);
    tap("btnNextType");
    // After the submit the right square is locked and the wrong one is red and open to change.
    EXPECT_EQ(grounds(), "bgbR");
    // The round clock ran on during the 2.5 seconds that the popup was open: 30 less 2.5, without
    // the fraction.
    EXPECT_EQ(text("txtTime"), "0:27");

    enter(3, "4");
    tap("btnStart");
    EXPECT_EQ(text("txtPonitBonus"), "5");
    // Two right squares at 10 and the bonus of 5. The failed submit cost nothing.
    EXPECT_EQ(text("txtScoreTotal"), "Score: 25");
    tap("btnDoneBonus");
    EXPECT_THAT(server.levelForms(), ElementsAre(HasFields({{"subgame_course_id", "101"},
                                                            {"course_level_id", "1001"},
                                                            {"level_up", "false"},
                                                            {"score", "25"},
                                                            {"session_log_id", "0"},
                                                            {"new_session", "true"},
                                                            {"correct_answers", "2"},
                                                            {"new_instruction", "1"}})));
    EXPECT_EQ(text("txtLevelUp"), "Sorry! You are still in \n<color=red>Level 1</color>");
}

TEST_F(Arithmetic, TheKeypadTypesWholeNumbersAndClosingEntersNothing) {
    play({twoGaps});
    tap(square(1));
    EXPECT_EQ(grounds(), "bYbW");
    tap("btnSubmitInput");
    EXPECT_EQ(text("txtAlert"), "Input answer.");
    tap("btnClose");
    // Leading zeros are dropped.
    typeDigits("007");
    EXPECT_EQ(text("txtInput"), "7");
    tap("btnclear");
    // Ten digits are typed and nine are kept, which always fits a 32-bit integer.
    typeDigits("9999999999");
    EXPECT_EQ(text("txtInput"), "999999999");
    tap("btnClosePopupInput");
    EXPECT_EQ(text(square(1)), "");

    enter(1, "2");
    enter(3, "4");
    tap(square(1));
    tap("btnClosePopupInput");
    // Closing the keypad on a filled square resets its colour but keeps its answer, as the submit
    // below succeeds without entering it again.
    EXPECT_EQ(grounds(), "bWbG");
    tap("btnStart");
    EXPECT_TRUE(isShown("popupBonus"));
}

TEST_F(Arithmetic, ATableCanBeSubmittedAfterMoreEntriesThanItAsksFor) {
    // Square 4 starts out with its right answer 6, and square 5 is empty. Only one answer is asked
    // for, but both can be changed.
    play({roundType("C", 1, {"+ 1 2", "5 6=6 =7"})});
    EXPECT_EQ(grounds(), "bbbbGY");
    // This spoils the square that was right. With the 7 there are two entries for one asked, and
    // the submit must still judge them all.
    enter(4, "1");
    enter(5, "7");
    tap("btnStart");
    tap("btnNextType");
    EXPECT_EQ(grounds(), "bbbbRg");
    enter(4, "6");
    tap("btnStart");
    EXPECT_TRUE(isShown("popupBonus"));
}

TEST_F(Arithmetic, EachGameHasItsPairRule) {
    struct Case {
        const char *code;
        const char *labels;
        const char *targets;
        QStringList verdicts; // of the pairs 0 and 1, 2 and 3, then 0 and 1 again if they are still there
    };
    const QString right = "clipSquareTypeB";
    const QString wrong = "clipError";
    // The sum of 2147483647 and itself would wrap to -2 in 32 bits and must still be wrong. In
    // arith-minus the signs of the results are ignored and targets fall due in turn: -9 and 2 make
    // 7, which is wrong while 5 is due and right after -3 and 8 have made it. A target is used up
    // once met. In arith-times the first number serves all pairs, so 2 times 5 is wrong though 10
    // is listed.
    for (const Case &each :
         std::vector<Case>{{"arith-plus", "3 7 3 6", R"("main_number": 10)", {right, wrong}},
                           {"arith-plus", "2147483647 2147483647 -3 1", R"("main_number": -2)", {wrong, right}},
                           {"arith-minus", "-9 2 -3 8", R"("answers": [5, "7"])", {wrong, right, right}},
                           {"arith-minus", "-3 8 -3 8", R"("answers": [5])", {right, wrong}},
                           {"arith-times", "3 4 2 5", R"("arr_main_numbers": ["12", 10])", {right, wrong}}}) {
        // Nine answers are asked for, more than four squares can give, so no case ends by reaching
        // its number.
        play({roundType("B", 9, {each.labels}, each.targets)}, each.code);
        for (int turn = 0; turn < each.verdicts.size(); ++turn) {
            // Turns 0, 1 and 2 give the first squares 0, 2 and 0.
            const int first = turn % 2 * 2;
            tap(square(first)); // tapping the first square again changes nothing
            pair(first, first + 1);
            EXPECT_EQ(lastSound(), each.verdicts[turn]) << each.labels << ", turn " << turn;
            // A right pair is cleared from the grid, a wrong one stays and can be tried again.
            EXPECT_EQ(text(square(first)).isEmpty(), each.verdicts[turn] == right);
        }
    }
}

TEST_F(Arithmetic, TheLastTwoProductsMayBeSkippedEvenWhenSquaresAreLeftOver) {
    // Three pairs make 12: 2 and 6, 3 and 4, 1 and 12. The two fives are left over.
    const QJsonObject products = roundType("B", 3, {"2 6 3 4", "1 12 5 5"}, R"("arr_main_numbers": ["12"])");
    play({products, products}, "arith-times");
    EXPECT_FALSE(isShown("btnSkip"));
    pair(0, 1);
    // Skip appears once two of the three products are still to be found. It grants the bonus, so
    // the score is 10 and 5.
    tap("btnSkip");
    EXPECT_EQ(text("txtScoreTotal"), "Score: 15");
    tap("btnDoneBonus");
    EXPECT_FALSE(isShown("btnSkip"));

    tap("btnStart");
    // All three products are found, yet the fives remain, so the end popup is still up after Next
    // and has to be skipped.
    for (const int first : {0, 2, 4}) pair(first, first + 1);
    tap("btnNextType");
    EXPECT_TRUE(isShown("popupEndType"));
    tap("btnSkipEndType");
    wait(1);
    tap("btnDoneBonus");
    // The first round type gave 15, the second 30 and the bonus of 5, which makes 50 for 1 and 3
    // right answers.
    EXPECT_THAT(server.lastLevelForm(), HasFields({{"score", "50"}, {"correct_answers", "4"}}));
}

TEST_F(Arithmetic, ProblemsAreRevealedInTurnAndWrongOnesComeRoundAgain) {
    play({threeProblems});
    EXPECT_EQ(text(square(2)), "");
    EXPECT_EQ(awaitReveal(), 2);
    EXPECT_NEAR(now(), 1, 0.05);
    EXPECT_EQ(text(square(2)), "3+3");
    // However long it takes, no further problem appears until this one is answered.
    wait(10);
    EXPECT_EQ(grounds(), "wwW");

    enter(2, "0");
    const float entered = now();
    EXPECT_EQ(awaitReveal(), 0);
    // The next problem comes a second after the entry, even after a wrong one.
    EXPECT_NEAR(now() - entered, 1, 0.05);
    enter(0, "0");
    enter(awaitReveal(), "4");
    wait(2);
    EXPECT_EQ(grounds(), "ggg");
    tap("btnStart");
    tap("btnNextType");
    // Wrong answers were locked like right ones until the submit. Now squares 0 and 2 are open
    // again.
    EXPECT_EQ(grounds(), "RgR");

    // Square 2 heads the queue, and keeps its place when another is answered first.
    enter(0, "2");
    wait(1.1F);
    EXPECT_EQ(text(square(2)), "3+3");
    enter(2, "6");
    wait(2);
    EXPECT_EQ(grounds(), "ggg");
    tap("btnStart");
    // Three right answers and the bonus: the wrong entries took nothing off.
    EXPECT_EQ(text("txtScoreTotal"), "Score: 35");
}

TEST_F(Arithmetic, TimeUpEndsARoundTypeAndNothingHalfDoneReachesTheNext) {
    play({twoSums, twoSums, twoGaps, twoGaps, roundType("Z", 1, {})});
    pair(0, 1);
    // A pair is left half chosen as the time runs out. If the choice were kept, the first tap of
    // the next round type would complete a pair with it.
    tap(square(2));
    waitFor("popupEndType");
    EXPECT_NEAR(now(), 30, 0.1);
    EXPECT_EQ(text("txtEndType") + text("txtTime"), "Time's Up!00:00");
    // The pair that was not found is shown in red, and nothing can be tapped any more.
    EXPECT_EQ(grounds(), "wwrr");
    tap("btnNextType");
    const QString sessionTime = text("txtSessionTime");
    wait(3);
    // The session clock stands between two round types, until Start is tapped.
    EXPECT_EQ(text("txtSessionTime"), sessionTime);

    tap("btnStart");
    pair(0, 1);
    pair(2, 3);
    tap("btnDoneBonus");

    tap("btnStart");
    tap(square(1));
    // The 8 is typed but not submitted, and must not count when the time is up.
    typeDigits("8");
    waitFor("popupEndType");
    tap("btnNextType");

    // All is right when the time runs out, though Submit was never pressed.
    tap("btnStart");
    enter(1, "2");
    enter(3, "4");
    waitFor("popupBonus");
    wait(1);
    tap("btnDoneBonus");

    // A round type of an unknown kind leaves the last grid standing until its time is over.
    tap("btnStart");
    // The grid is that of the round type before, with its answers locked.
    EXPECT_EQ(grounds(), "bgbg");
    waitFor("popupEndType");
    tap("btnNextType");
    // The points are 10 for one pair, 25 for two with the bonus, none for the unsubmitted 8 and 25
    // for the full grid. That makes 60, with 1, 2, 0 and 2 right answers.
    EXPECT_THAT(server.levelForms(), ElementsAre(HasFields({{"score", "60"}, {"correct_answers", "5"}})));
}

TEST_F(Arithmetic, TheSessionClockSendsThePointsSoFarAndTheLogIdOutlivesTheVisit) {
    options()->sessionTime = 10;
    play({twoGaps});
    enter(1, "2");
    tap(square(3));
    // Submitting an empty keypad opens the alert, so the session ends with popups still open.
    tap("btnSubmitInput");
    waitFor("popUpComplete");
    settle();
    EXPECT_EQ(text("txtSessionTime"), "00:00");
    // The points of the unfinished round type are sent, but its right answer is not counted.
    EXPECT_THAT(server.levelForms(), ElementsAre(HasFields({{"score", "10"}, {"correct_answers", "0"}})));
    EXPECT_THAT(server.sessionForms(), ElementsAre(HasFields({{"session_log_id", "501"}, {"completed", "false"}})));
    EXPECT_THAT(text("txtSession"), HasText("Current Score: 10\n"));
    tap("btnDoneSession");
    EXPECT_EQ(sceneIndex(), scenes::gameList);

    // Both clocks run out in one frame.
    options()->sessionTime = 30;
    play({twoGaps});
    enter(1, "2");
    enter(3, "4");
    waitFor("popUpComplete");
    EXPECT_FALSE(isShown("popupBonus"));
    // The session's end hides the bonus popup but not the bonus: the score is 20 and 5. The log id
    // is that of the visit before, though the session counts as new.
    EXPECT_THAT(server.lastLevelForm(),
                HasFields({{"score", "25"}, {"session_log_id", "501"}, {"new_session", "true"}}));
}

TEST_F(Arithmetic, ACompletedCourseLeadsIntoTheNextOnceItsResultsAreIn) {
    options()->levelsPerCourse = 1;
    openGame("arith-plus");
    // The level post fails once. The session post is then stalled before the retry, so that it is
    // still pending when the student moves on.
    server.inject("submit-level", Fault::status(500));
    winLevel();
    server.inject("submit-session", Fault::stall());
    tap("btnRetry");
    tap("btnCongratulation");
    // The one request is from opening the game. The next course must not be asked for while the
    // session post is pending.
    EXPECT_THAT(server.received("choose-course"), SizeIs(1));
    server.heal();
    settle();
    EXPECT_THAT(server.levelForms(), SizeIs(1));
    EXPECT_THAT(server.sessionForms(),
                ElementsAre(HasFields({{"subgame_course_id", "101"}, {"completed", "true"}})));
    EXPECT_TRUE(app->shell.isAnyGameComplete());
    EXPECT_EQ(text("txtLevelUp"), "Level 2");
    EXPECT_EQ(text("txtLevel"), "Elementary - Level 2");

    // Failing the new course's first level is no level-up.
    tap("btnNextLevel");
    for (int round = 0; round < 2; ++round) {
        tap("btnStart");
        // Nothing is answered, so both round types run out of time. Long frames get through that
        // in fewer steps.
        waitUntil([&] { return isShown("popupEndType"); }, 100, Engine::longestFrame);
        tap("btnNextType");
    }
    // The new course has a log id of its own, 502, and its session is not new by the time the
    // level is posted.
    EXPECT_THAT(
        server.lastLevelForm(),
        HasFields(
            {{"subgame_course_id", "102"}, {"score", "0"}, {"session_log_id", "502"}, {"new_session", "false"}}));
    EXPECT_THAT(text("txtLevelUp"), HasText("still in"));
}

// The choose-course reply counts as a level reply here, yet nothing of the new course has been played.
TEST_F(Arithmetic, ANextCourseThatCannotBePlayedPostsNoFurtherSession) {
    options()->levelsPerCourse = 1;
    // The course that follows starts at level 2, so this spoils its first level and leaves the one
    // being won intact.
    editLevels([](QJsonObject &level) {
        if (level["number"] == 2) level["data"] = QJsonArray{};
    });
    openGame("arith-plus");
    winLevel();
    tap("btnCongratulation");
    tap("btnLeave");
    EXPECT_THAT(server.sessionForms(), ElementsAre(HasFields({{"completed", "true"}})));
}

TEST_F(Arithmetic, TheLastCourseEndsAtTheGameList) {
    options()->levelsPerCourse = 1;
    openGame("arith-plus", 4);
    winLevel();
    tap("btnCongratulation");
    EXPECT_EQ(sceneIndex(), scenes::gameList);
}

TEST_F(Arithmetic, EveryPracticeLevelCanBeWon) {
    options()->levelsPerCourse = 15;
    // Each game is opened with its own course number, from 0 to 2.
    for (int course = 0; const char *code : {"arith-plus", "arith-minus", "arith-times"}) {
        openGame(code, course++);
        // `level` is the level reached by the win, so this loop wins 14 times. The win after it is
        // the fifteenth and completes the course.
        for (int level = 2; level <= 15; ++level) {
            winLevel();
            ASSERT_THAT(text("txtLevelUp"), HasText(QString("now in \n <color=red>Level %1<").arg(level))) << code;
            tap("btnNextLevel");
        }
        winLevel();
        EXPECT_TRUE(isShown("popUpCongratulation")) << code;
    }
}

TEST_F(Arithmetic, ALevelThatCannotBePlayedIsRefusedAndNotPosted) {
    // Some cases replace a default member through `more`: a bonus of 2147483647 leaves no room to
    // add points, and a position_x of 3 contradicts a square in row 0. The last case reveals
    // column 1 of a grid with one column.
    const std::vector<std::pair<QJsonArray, QString>> cases{
        {{}, "no round types"},
        {{twoGaps, roundType("A", 1, {})}, "round type 1: it has no squares"},
        {{roundType("A", 1, {"1 =x"})}, "a number that is no integer"},
        {{roundType("B", 1, {"1 2.5"})}, "a label that is no integer"},
        {{roundType("B", 1, {"1 2"}, R"("answers": ["three"])")}, "a target that is no integer"},
        {{roundType("A", 1, {"=1"}, R"("bonus_point": 2147483647)")}, "bonus is out of range"},
        {{roundType("A", 1, {}, R"("squares": [[{"position_x": "3"}]])")}, "not at its position"},
        {{roundType("A", 1, QStringList(401, "=1"))}, "too many squares"},
        {{roundType("D", 1, {"1=1"})}, "reveals no square"},
        {{roundType("D", 1, {"1=1"}, R"("numbers": [{"position_x": "0", "position_y": "1"}])")},
         "outside the grid"}};
    for (const auto &[data, reason] : cases) {
        open(data, "arith-minus");
        EXPECT_THAT(log(), HasText(reason));
        EXPECT_FALSE(canTap("btnStart"));
        tap("btnLeave");
    }
    // Checked before the part below, which does post results.
    EXPECT_THAT(server.received("submit"), IsEmpty());

    play({twoSums});
    // The edit comes while a good level is under way, so it is the next level that cannot be
    // played. The way out must then be offered in place of the level-up popup.
    editLevels([](QJsonObject &level) { level.remove("round_duration"); });
    pair(0, 1);
    pair(2, 3);
    tap("btnDoneBonus");
    EXPECT_TRUE(canTap("btnLeave"));
    EXPECT_FALSE(isShown("popUpLevelup"));
}

} // namespace
