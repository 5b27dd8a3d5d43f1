/*
 * Checks the sign-in and the menus behind it against the practice server, mostly by the requests
 * that it received. The tests cover the exact walk to a game, each failure on the way, the change
 * of password, the state kept for a student, and the blocking sign-in. One server serves a whole
 * test, while each startApp() builds a new app on the same folder, which is how a test sees what
 * is remembered between starts.
 */
#include "engine/files.h"
#include "shell/sign_in.h"
#include "tests/support/app_test.h"

using namespace testing;

namespace {

using SignIn = AppTest;

// "GET /path ca": with the JSON Content-Type (c), a form's (f) and the token (a).
QStringList summaryOf(const std::vector<practice::Received> &requests, const QString &token) {
    // A form posted to the login without a token gives "POST /api/v1/memory/login f". With no
    // letter to add, the line ends in a space.
    QStringList lines;
    for (const practice::Received &request : requests) {
        // Avatars are left out of the walk. The test looks at the first of them on its own, for
        // the absence of the token.
        if (request.path.contains("avatar")) continue;
        const QString content = request.headers["Content-Type"];
        lines << request.method + ' ' + request.target + ' ' + (content == "application/json" ? "c" : "") +
                     (content == "application/x-www-form-urlencoded" ? "f" : "") +
                     (request.headers["Authorization"] == "Token token=" + token ? "a" : "");
    }
    return lines;
}

TEST_F(SignIn, TheWalkToAGameSendsTheseRequests) {
    // The plus, the ampersand, the space and the letter outside ASCII would each be garbled if the
    // form were not escaped. The name and the password are typed with capitals below and expected
    // in lower case.
    options()->password = "a+b &ç";
    options()->gameCode = "a-new-game";
    startApp();
    EXPECT_EQ(text("txtVersion"), "version: 1.5 dev");
    type("txtUsername", "IRIS");
    type("txtPassword", "A+b &Ç");
    tap("btnLogin");
    tap("list[0]");
    tap("list[1]");

    const QString token = server.training()->token;
    // ElementsAre() checks the order as well, and fails on any further request.
    EXPECT_THAT(summaryOf(server.received(), token),
                ElementsAre("GET /api/v1/app-version?version=1.5&key= c", "POST /api/v1/memory/login f",
                            "GET /api//v2/users/profile ca", "GET /api/v1/memory/categories/ ca",
                            "GET /api/v1/memory/games/ ca", "GET /api/v1/memory/games/11/disabled ca",
                            "GET /api/v1/memory/games/11/subgames/ ca",
                            "GET /api/v1/memory/games/11/subgames/1/courses ca",
                            "POST /api/v1/memory/games/11/subgames/1/choose-course fa"));
    EXPECT_THAT(server.received("login"), ElementsAre(HasFields({{"username", "iris"}, {"password", "a+b &ç"}})));
    EXPECT_THAT(server.received("choose-course"),
                ElementsAre(HasFields({{"new_instruction", "1"}, {"subgame_course_id", "102"}})));
    EXPECT_FALSE(server.received("avatar").at(0).headers.contains("Authorization"));
    EXPECT_EQ(sceneIndex(), 7); // a code that no game has opens tone-chain
    // Three preferences in one comparison: start is true, isQV and isResume are false.
    EXPECT_EQ(preference("start") + preference("isQV") + preference("isResume"), "truefalsefalse");

    // The next start remembers the name, and nothing secret.
    startApp();
    // Joined, the three can equal "iris" only if the password field and the token are empty.
    EXPECT_EQ(text("txtUsername") + text("txtPassword") + preference("token"), "iris");
    // The log covers both starts, as startApp() does not clear it.
    const QString kept = log() + readFile(folder.filePath("preferences.json"));
    EXPECT_THAT(kept, AllOf(Not(HasText(token)), Not(HasText("a+b"))));
}

TEST_F(SignIn, EachFailureLeavesTheScreenWithOrWithoutAMessage) {
    // An empty alert means that no popup may show. showsPanel is false where the version check
    // fails, since the logo then stays in place of the sign-in panel.
    struct Case {
        QString request;
        Fault fault;
        QString alert;
        bool showsPanel = true;
    };
    const Fault refusal = Fault::status(401, R"({"error": "No."})");
    for (const Case &each : std::vector<Case>{{"app-version", refusal, "No.", false},
                                              {"app-version", Fault::body("<html>"), noConnectionText, false},
                                              {"app-version", Fault::body(R"({"flag": false})"), "", false},
                                              {"login", refusal, "No."},
                                              {"login", Fault::drop(), noConnectionText},
                                              {"login", Fault::body(R"({"token": null})"), ""},
                                              {"profile", refusal, "No."},
                                              {"profile", Fault::body(R"({"name": []})"), noConnectionText},
                                              {"categories", refusal, ""},
                                              {"categories", Fault::body("[]"), ""}}) {
        SCOPED_TRACE((each.request + ' ' + each.fault.answer.body).toStdString());
        // Injected before the start, because the version is asked for while the app starts.
        server.inject(each.request, each.fault);
        startApp();
        // Without the panel signIn() would throw, as type() refuses a field that is hidden.
        if (each.showsPanel) signIn();
        EXPECT_EQ(sceneIndex(), scenes::signIn);
        // Text left in a hidden popup does not count as a message.
        EXPECT_EQ(isShown("popUpAlert") ? text("txtAlert") : "", each.alert);
        EXPECT_EQ(isShown("panelLogin"), each.showsPanel);
        EXPECT_EQ(isShown("imageLogo"), !each.showsPanel);
    }

    startApp();
    // Has to follow startApp(), which replaces the system object with a fresh one. With the
    // network down, the sign-in must not send anything, so the count of requests stays as it was.
    system->isReachable = false;
    const size_t before = server.received().size();
    signIn();
    EXPECT_THAT(server.received(), SizeIs(before));
}

TEST_F(SignIn, ANewPasswordIsSentAsTypedAndLeadsBackToSignIn) {
    options()->requestsNewPassword = true;
    signIn();
    ASSERT_EQ(sceneIndex(), scenes::passwordChange);
    EXPECT_THAT(server.received("categories"), IsEmpty());
    // Fills in the form, sends it and returns the alert's text, read before the popup is closed.
    // After a success, the screen is checked once that popup is closed.
    const auto send = [this](const QString &again) {
        type("txtOldPass", "old");
        type("txtnewPass", "New \"1\"");
        type("txtConfirmPass", again);
        tap("btnChangePass");
        const QString message = text("txtAlert");
        tap("btnClose");
        return message;
    };

    // A pair that differs is sent too. It is the first of the three requests counted at the end,
    // before the dropped one and the accepted one.
    EXPECT_EQ(send("other"), "The two passwords differ.");
    EXPECT_EQ(server.received("update-password").at(0).body,
              R"({"password":"New \"1\"","password_confirmation":"other"})");
    server.inject("update-password", Fault::drop());
    EXPECT_EQ(send("New \"1\""), noConnectionText);
    EXPECT_EQ(sceneIndex(), scenes::passwordChange);
    EXPECT_EQ(send("New \"1\""), "Change Password Successfully");
    EXPECT_EQ(sceneIndex(), scenes::signIn);
    EXPECT_THAT(server.received("update-password"), SizeIs(3));
}

TEST_F(SignIn, AnotherStudentStartsWithoutTheLastOnesState) {
    // The type itself is the key to the shell's state, so a type local to this test cannot meet
    // the state of a game.
    struct State {
        int score = 0;
    };
    signIn("ada");
    // The 7 must survive for "Ada", who is the same student as "ada", while "ben" gets a new State
    // with its score of 0.
    app->shell.state<State>().score = 7;
    tap("btnBack");
    signIn("Ada");
    EXPECT_EQ(app->shell.state<State>().score, 7);
    tap("btnBack");
    signIn("ben");
    EXPECT_EQ(app->shell.state<State>().score, 0);
}

TEST_F(SignIn, TheBlockingSignInKeepsTheSessionAndOpensNothing) {
    startApp();
    auto &blocking = app->engine.scene()->add<NewBehaviourScript>(app->shell, object<Input>("txtUsername"),
                                                                  object<Input>("txtPassword"));
    type("txtUsername", "Ada");
    // The log is checked without settle(), since the call returns only after the server has
    // answered. The password is still empty here, so no token may be kept.
    blocking.onclikLogin();
    EXPECT_THAT(log(), HasText("we Unauthorized"));
    EXPECT_EQ(preference("token"), "");

    type("txtPassword", "practice");
    blocking.onclikLogin();
    // This sign-in sends JSON with the name as typed, unlike the form of the sign-in screen, which
    // has it in lower case.
    EXPECT_EQ(server.received("login").back().body, R"({"username":"Ada","password":"practice"})");
    EXPECT_EQ(preference("token"), server.training()->token);
    EXPECT_EQ(preference("username"), "Ada");
    // Gives a request that might follow the time to go out, so that the empty list below means
    // something.
    settle();
    EXPECT_THAT(server.received("profile"), IsEmpty());
}

} // namespace
