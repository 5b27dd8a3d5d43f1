/*
 * Walks the menus from sign-in to a game's launch and back, by tapping what is shown and comparing
 * scene numbers, texts and requests. answerNext() replaces the server's next answer to a request,
 * so it has to come before the tap that sends it. Some tests restart the app to vary the edition
 * or to keep one case from affecting the next; the catalogue test at the end needs no app at all.
 */
#include "shell/catalogue_pictures.h"
#include "shell/exit_buttons.h"
#include "tests/support/app_test.h"

#include <QFile>

using namespace testing;

namespace {

class Menus : public AppTest {
public:
    void answerNext(const QString &request, const QByteArray &body) { server.inject(request, Fault::body(body)); }
    Grid &list() { return object<Grid>("list"); }
};

TEST_F(Menus, OnlyGamesWithId11AreOfferedAndADisabledOneSaysWhy) {
    // Three games go in and two come out: id 3 is left out, and the game without a code falls back
    // on the plain mark as its picture.
    answerNext("games/", R"([{"id": 3, "code": "hue-grid"}, {"id": 11, "code": "orbit-board"}, {"id": 11}])");
    signIn("ada");
    ASSERT_EQ(list().count(), 2);
    EXPECT_EQ(list().at(0).picture(), "shell/pictures/logos/orbit-board");
    EXPECT_EQ(list().at(1).picture(), "shell/pictures/mark");
    EXPECT_EQ(text("txtProfileName"), "Ada");
    EXPECT_FALSE(object<Picture>("imageProfile").image().isNull());

    answerNext("disabled", R"({"disabled": true, "text": "Come back tomorrow."})");
    tap("list[0]");
    EXPECT_EQ(text("txtAlert"), "Come back tomorrow.");
    tap("btnClose");
    EXPECT_THAT(server.received("subgames"), IsEmpty());
}

TEST_F(Menus, AFailedRequestLeavesTheScreenUsable) {
    for (const auto &[request, fault] : std::vector<std::pair<QString, Fault>>{
             {"disabled", Fault::status(500)},
             {"disabled", Fault::body("[")},
             {"subgames", Fault::status(404)},
             {"subgames", Fault::body("[]")},
             {"subgames", Fault::body("{}")},
             {"choose-course", Fault::drop()},
             {"choose-course", Fault::body(R"({"completed": false, "level": null})")}}) {
        SCOPED_TRACE((request + ' ' + fault.answer.body).toStdString());
        startApp();
        signIn();
        // choose-course is sent from the course list, one tap deeper than the other requests.
        if (request == "choose-course") tap("list[0]");
        const int before = sceneIndex();
        server.inject(request, fault);
        tap("list[0]");
        EXPECT_EQ(sceneIndex(), before);
        // The fault served one request only, so the same tap has to succeed now; a screen still
        // locked by the failure would stay where it is.
        tap("list[0]");
        EXPECT_NE(sceneIndex(), before);
    }
}

TEST_F(Menus, ASilentServerDoesNotKeepTheStudentOnTheGameList) {
    signIn();
    // No answer comes, so the loading cover stays up, and the back button has to work in spite of
    // it.
    server.inject("disabled", Fault::stall());
    tap("list[0]");
    EXPECT_TRUE(isShown("loading"));
    app->engine.preferences.set("isQV", "");
    tap("btnBack");
    EXPECT_EQ(sceneIndex(), scenes::signIn);
}

TEST_F(Menus, CoursesAreLaidOutByTheirNumberAndCompletedOnesAreInert) {
    signIn();
    tap("list[0]");
    EXPECT_EQ(list().at(4).scale(), 1);
    tap("btnBack");

    answerNext("courses", R"([{"id": 1, "title": "Basic 1", "completed": true}, {"title": "Odd", "completed": true},
                              {"title": "Expert"}, {}, {}, {}])");
    tap("list[0]");
    // Six courses shrink to a scale of 0.25, where the default list has 1. A spacing below zero
    // makes the cells overlap.
    EXPECT_EQ(list().at(5).scale(), 0.25);
    EXPECT_EQ(list().layout().spacing, QSizeF(-437.88, -244.2));
    // "Basic 1" names the picture spBasic_1Touch, while "Odd" has none, so the joined text ends in
    // the space.
    EXPECT_EQ(list().at(0).picture() + ' ' + list().at(1).picture(), "spBasic_1Touch ");
    EXPECT_FALSE(canTap("list[0]") || canTap("list[1]"));
    EXPECT_TRUE(canTap("list[2]"));
}

TEST_F(Menus, AResumePointOffersOnlyResumeAndTheLaunchCarriesTheGamesFigures) {
    answerNext("games/", R"([{"id": 11, "code": "tone-chain", "session_time": 125, "score": 70,
                              "resume": {"subgame_course_id": 103}}])");
    signIn();
    tap("list[0]");
    EXPECT_EQ(preference("isResume"), "true");
    EXPECT_THAT(server.received("/courses"), IsEmpty());

    // Offline the tap must send nothing and leave the button usable, so that the same tap works
    // once the network is back.
    system->isReachable = false;
    tap("btnResume");
    EXPECT_THAT(server.received("choose-course"), IsEmpty());
    system->isReachable = true;
    tap("btnResume");
    EXPECT_THAT(server.received("choose-course"), ElementsAre(HasFields({{"subgame_course_id", "103"}})));
    // The 125 seconds of session_time are 2 times 60 plus 5, shown as 2:05.
    EXPECT_EQ(text("txtTime") + ' ' + text("txtScoreTotal"), "2:05 Score: 70");
}

TEST_F(Menus, AnActivityGameGoesThroughItsSubgamesAndBack) {
    answerNext("games/", R"([{"id": 11, "code": "rated-motion", "resume": {"subgame_course_id": 5}}])");
    signIn();
    server.inject("subgames/", Fault::body(R"([{"id": 1, "code": "kinetic-09", "description": "Bridge"},
                                  {"id": 1, "resume": {"subgame_course_id": 102}}])"));
    tap("list[0]");
    ASSERT_EQ(sceneIndex(), scenes::subgameList);
    EXPECT_FALSE(isShown("btnResume"));

    tap("list[0]");
    EXPECT_EQ(text("lblTitle"), "Bridge");
    EXPECT_FALSE(isShown("btnResume")); // the subgame's resume point has replaced the game's
    tap("btnBack");
    EXPECT_EQ(sceneIndex(), scenes::subgameList);
    tap("btnBack");
    EXPECT_EQ(sceneIndex(), scenes::gameList);
}

TEST_F(Menus, TheTesvinEditionWalksFromCategoriesToItsLevelAndBack) {
    startApp("com.TQ.Tesvin");
    signIn();
    ASSERT_EQ(sceneIndex(), scenes::categoryMenu);
    EXPECT_EQ(preference("isQV"), "true");
    tap("list[0]");
    EXPECT_THAT(server.received("tesvins/level"), IsEmpty());

    tap("list[2]");
    EXPECT_EQ(server.received("tesvins/level").at(0).target, "/api/v1/memory/games/tesvins/level");
    EXPECT_EQ(text("btnStart"), "Start");
    tap("btnBack");
    tap("btnExitGame");
    answerNext("tesvins/level", R"({"resume": true, "level": 9})");
    tap("list[2]");
    EXPECT_EQ(text("btnStart"), "Resume");
    tap("btnStart");
    EXPECT_THAT(log(), HasText("level 9"));

    // A list with only the category focus leaves nothing to show. The menu fetches it anew on the
    // way back, so the answer is set before leaving.
    answerNext("categories", R"([{"id": 3, "code": "focus"}])");
    tap("btnBack");
    tap("btnExitGame");
    EXPECT_EQ(list().count(), 0);
    tap("btnBack");
    EXPECT_EQ(sceneIndex(), scenes::signIn);
}

TEST_F(Menus, TheExitActionsChooseTheirMenuByIsQVAndEdition) {
    struct Case {
        void (btnExit::*action)();
        QString isQV;
        QString appId;
        int scene;
    };
    // An empty isQV is not the same as "false": actionExitGame goes to scene 1 instead of 0.
    // actionEndClass also depends on the edition, with scene 2 in the plain one and 1 in the
    // other.
    for (const Case &each : std::vector<Case>{{&btnExit::actionExitGame, "false", "", 0},
                                              {&btnExit::actionExitGame, "", "", 1},
                                              {&btnExit::actionDoneRS, "false", "", 2},
                                              {&btnExit::actionDoneRS, "true", "", 1},
                                              {&btnExit::actionEndClass, "false", "", 2},
                                              {&btnExit::actionEndClass, "false", "com.TQ.Tesvin", 1},
                                              {&btnExit::actionExitClass, "false", "", 3},
                                              {&btnExit::actionBackQV, "false", "", 1}}) {
        startApp(each.appId);
        app->engine.preferences.set("isQV", each.isQV);
        (app->engine.scene()->add<btnExit>(app->shell).*each.action)();
        settle();
        EXPECT_EQ(sceneIndex(), each.scene) << each.isQV.toStdString() << each.appId.toStdString();
    }
}

TEST(CataloguePictures, EveryCodeHasADrawingAndSomeShareOne) {
    QStringList codes{"kinetic-04-a", "kinetic-04-b", "kinetic-04-c", "voice-answer"};
    for (int number = 1; number <= 23; ++number) {
        codes << QString::asprintf("kinetic-%02d", number);
        if (number <= 12) codes << QString::asprintf("handson-%02d", number);
    }
    QSet<QString> icons;
    for (const QString &code : codes) icons << subgameIcon(code);
    // 4 named codes, 23 kinetic and 12 handson make 39, so 36 drawings mean that three codes reuse
    // one.
    EXPECT_EQ(icons.size(), 36);
    for (const QString &icon : icons) EXPECT_TRUE(QFile::exists(":/" + icon + ".svg")) << icon.toStdString();

    EXPECT_EQ(subgameIcon("kinetic-16"), subgameIcon("kinetic-10"));
    // The code with an equals sign is one of its own: its subgame icon is that of handson-12, but
    // the course list uses the one of kinetic-13.
    EXPECT_EQ(subgameIcon("kinetic=13"), subgameIcon("handson-12"));
    EXPECT_EQ(courseListLogo("kinetic=13"), subgameIcon("kinetic-13"));
    EXPECT_EQ(courseListLogo("kinetic-09"), subgameIcon("kinetic-19"));
    EXPECT_EQ(courseListLogo("voice-answer"), subgameIcon("voice-answer"));
    // An unknown code falls back on the game logo of voice-answer.
    EXPECT_EQ(courseListLogo("../x"), gameLogo("voice-answer")->picture);
}

} // namespace
