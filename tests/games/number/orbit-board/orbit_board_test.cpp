/*
 * Plays orbit-board against the practice server and checks what the student sees and hears and
 * what is posted. OrbitBoardPlayer chooses the answers, while OrbitBoard adds altered
 * configuration files and levels with a set number of right answers. A level lasts until its clock
 * shows 00:00, so tests answer first and run the time out before they look at the forms. Faults
 * are injected ahead of the step whose request should meet them.
 */
#include "tests/games/number/orbit-board/player.h"

using namespace testing;

namespace {

class OrbitBoard : public OrbitBoardPlayer<AppTest> {
public:
    // The next configuration file has level 1 alone, of type A but for these changes.
    void configure(const QJsonObject &changes) {
        QJsonObject level{{"type", "A"},    {"presentation", "circle"}, {"item", "dot"},
                          {"numberDot", 6}, {"timeRound", 10},          {"no_answers", 3}};
        for (const QString &key : changes.keys()) level[key] = changes[key];
        // Level numbers index this array directly, so the null fills place 0 and the level lands
        // at 1.
        const QJsonObject file{{"level", QJsonArray{QJsonValue(), level}}};
        server.inject("JsonFileGameWC", Fault::body(QJsonDocument(file).toJson()));
    }

    void playLevel(int rightAnswers) {
        for (int answer = 0; answer < rightAnswers; ++answer) answerRight();
        runOutTheLevel();
    }
};

class OrbitBoardType : public OrbitBoard, public WithParamInterface<int> {};

TEST_P(OrbitBoardType, IsWonOverSeveralBoards) {
    startType(types[GetParam()]);
    EXPECT_NE(text("txtInstruction"), "");
    EXPECT_THAT(sound->names(), ElementsAre(HasText("/uploads/game/wc/en/type_" + playing + ".mp3")));
    playLevel(18);
    EXPECT_THAT(server.levelForms(), ElementsAre(HasFields({{"level_up", "true"}, {"score", "180"}})));
    EXPECT_THAT(sound->names(), Not(Contains("orbit-board/clipIncorrect")));
}

// The range covers the 20 entries of types, indexes 0 to 19; a type added there needs a larger end
// here.
INSTANTIATE_TEST_SUITE_P(Each, OrbitBoardType, Range(0, 20));

TEST_F(OrbitBoard, NothingRunsUntilTheInstructionHasBeenSpoken) {
    options()->language = "ar-sa";
    openType("G1");
    EXPECT_THAT(text("txtInstruction"), HasText("الألوان"));
    tap("btnStart");
    ASSERT_THAT(sound->names(), ElementsAre(HasText("/ar-sa/type_G1.mp3")));
    // Stops 0.1 second before the clip ends. The later wait of 0.2 goes 0.1 past the end, enough
    // for both clocks to show one second less.
    wait(sound->played[0].length - 0.1F);
    tapBoard(0);
    EXPECT_TRUE(canTap("panelCircle[0]"));
    EXPECT_EQ(text("txtTime") + ' ' + text("txtTimeSession"), "0:45 5:00");
    EXPECT_EQ(object("panelCircle").rotation(), 0);
    wait(0.2F);
    EXPECT_EQ(text("txtTime") + ' ' + text("txtTimeSession"), "0:44 4:59");
}

TEST_F(OrbitBoard, TheCircleTurnsInTypesG1AndG2) {
    // Ten degrees in two seconds is 5 degrees a second, with G1 and G2 turning in opposite
    // directions. The tolerance allows for the little turned while startType waited for the clock
    // to move.
    for (const auto &[code, degrees] : {std::pair{"G1", -10}, {"G2", 10}, {"J1", 0}}) {
        startType(code);
        wait(2);
        EXPECT_NEAR(object("panelCircle").rotation(), degrees, 0.3) << code;
    }
}

TEST_F(OrbitBoard, TheCountOfRightAnswersDecidesEachLevel) {
    startType("A");
    tapMain();
    tapBoard(1);
    EXPECT_EQ(sound->names().last(), "orbit-board/clipIncorrect");
    // No new tapMain is needed, since a miss leaves the target armed. This answer and the three
    // after it make 4, or 40 points, and the level stays; 5 raise it.
    tapBoard(0);
    playLevel(3);
    EXPECT_EQ(text("txtLevelUp"), "Sorry! You are still in \n<color=red>Level 1</color>");
    tap("btnNextLevel");
    awaitInstruction();
    playLevel(5);
    EXPECT_THAT(text("txtLevelUp"), HasText("Level Up!"));
    EXPECT_EQ(text("txtLevel") + ", " + text("txtScoreTotal"), "Elementary - Level 2, Score: 90");

    // A later visit still has the last reply's log id.
    startType("A");
    runOutTheLevel();
    EXPECT_THAT(
        server.levelForms(),
        ElementsAre(
            HasFields({{"level_up", "false"}, {"score", "40"}, {"session_log_id", "0"}, {"new_session", "true"}}),
            HasFields({{"level_up", "true"}, {"score", "50"}, {"session_log_id", "501"}, {"new_session", "false"}}),
            HasFields({{"course_level_id", "1002"}, {"session_log_id", "501"}, {"new_session", "true"}})));
}

TEST_F(OrbitBoard, BothClocksRunningOutSendOneLevelAndEndTheSession) {
    // 45 seconds lets the session clock reach zero in the same run as the level clock, and still
    // one level form is sent.
    options()->sessionTime = 45;
    startType("J1");
    tapBoard(3);
    EXPECT_TRUE(isShown("popUpAlert"));
    runOutTheLevel();
    EXPECT_EQ(text("txtTimeSession"), "00:00");
    EXPECT_THAT(server.levelForms(), SizeIs(1));
    EXPECT_THAT(server.sessionForms(), ElementsAre(HasFields({{"completed", "false"}})));
    tap("btnDoneSession");
    EXPECT_EQ(sceneIndex(), scenes::gameList);
}

TEST_F(OrbitBoard, ACompletedCourseLeadsStraightIntoTheNext) {
    options()->levelsPerCourse = 1;
    startType("A");
    server.inject("submit-session", Fault::status(500));
    playLevel(5);
    tap("btnRetry");
    EXPECT_FALSE(app->shell.isAnyGameComplete());
    tap("btnDoneSession");
    server.inject("choose-course", Fault::status(500));
    // The first tap meets the failed choose-course request and the second repeats it.
    tap("btnCongratulation");
    tap("btnCongratulation");
    // The session clock carries on from the first course; a fresh one would start at 5:00. The
    // prefix accepts 4:10 to 4:19.
    EXPECT_EQ(text("txtTimeSession").left(3), "4:1");
    awaitInstruction();
    runOutTheLevel();

    EXPECT_THAT(text("txtLevelUp"), HasText("Sorry!"));
    EXPECT_THAT(server.sessionForms(), ElementsAre(HasFields({{"completed", "true"}})));
    EXPECT_THAT(server.levelForms(), SizeIs(2));
    EXPECT_THAT(server.lastLevelForm(),
                HasFields({{"subgame_course_id", "102"}, {"session_log_id", "502"}, {"new_session", "true"}}));
}

TEST_F(OrbitBoard, AFailedFileIsFetchedAgainAndAFailedClipIsSkipped) {
    server.inject("JsonFileGameWC", Fault::body("{\"level\": ["));
    server.inject("type_A", Fault::status(404));
    openType("A");
    EXPECT_FALSE(canTap("btnStart"));
    tap("btnRetry");
    tap("btnStart");
    // The clip failed, so play opens without awaitInstruction.
    frame();
    answerRight();
    EXPECT_EQ(text("txtScoreTotal"), "Score: 10");
}

TEST_F(OrbitBoard, AnUnplayableLevelIsRefusedOnceTheSessionBeforeItIsPosted) {
    // 17 is one dot over the limit of 16, and 1e30 lies far beyond the range of an int.
    for (const QJsonObject &changes : {QJsonObject{{"numberDot", 17}}, QJsonObject{{"timeRound", 1e30}}}) {
        configure(changes);
        openType("A");
        tap("btnLeave");
    }
    EXPECT_THAT(server.levelForms(), IsEmpty());

    // The file has no level 2. The session of level 1 is posted before the student may leave.
    configure({});
    startType("A");
    server.inject("submit-session", Fault::stall());
    // Three right answers reach no_answers, so the game moves on to level 2, which the file lacks.
    playLevel(3);
    EXPECT_FALSE(canTap("btnLeave"));
    server.heal();
    settle();
    tap("btnLeave");
    EXPECT_THAT(server.levelForms(), SizeIs(1));
    EXPECT_THAT(server.sessionForms(),
                ElementsAre(HasFields({{"course_level_id", "1002"}, {"completed", "false"}})));
}

TEST_F(OrbitBoard, AnUnknownTypeOrLayoutEndsOnItsClock) {
    for (const QJsonObject &changes : {QJsonObject{{"type", "../Z"}}, QJsonObject{{"presentation", "spiral"}}}) {
        configure(changes);
        startType("A");
        EXPECT_THAT(hues(boardName()), IsEmpty());
        tapMain();
        runOutTheLevel();
    }
    EXPECT_THAT(server.levelForms(), AllOf(SizeIs(2), Each(HasFields({{"level_up", "false"}}))));
    // The slash in ../Z is percent-encoded, so the name stays one segment of the path.
    EXPECT_THAT(server.received("type_")[0].target, HasText("/type_..%2FZ.mp3"));
}

} // namespace
