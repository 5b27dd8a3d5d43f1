/*
 * Drives the menus through a real window, with mouse clicks and key events, and reads the screen
 * through the accessibility tree, as an assistive tool would. The first two tests check behaviour,
 * and the gallery walks through the menu screens and takes a picture of each. Answers are injected
 * before the tap that makes the app ask for them, so the order of inject() and tap() matters.
 */
#include "shell/small_components.h"
#include "tests/support/window_test.h"

#include <QAccessible>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace testing;

namespace {

class ShellWindow : public WindowTest {
public:
    // The letters go to the window and not to a named field, so they land wherever the focus is.
    void typeKeys(const QByteArray &letters) {
        for (const char letter : letters) QTest::keyClick(&window(), letter);
    }

    // Walks the tree depth first, with the element itself before its children, so the names come
    // in tree order and ElementsAre() checks that order too.
    static QStringList offered(QAccessibleInterface *element, QAccessible::Role role) {
        QStringList names;
        if (element->role() == role) names << element->text(QAccessible::Name);
        for (int child = 0; child < element->childCount(); ++child) names += offered(element->child(child), role);
        return names;
    }
    QStringList offered(QAccessible::Role role) { return offered(window().accessibleRoot(), role); }

    // Takes every list that is longer than its place to this share of its way, as a finger would: 0 is its start.
    static void scroll(QQuickItem &item, double share) {
        // The way to go is the content's height less the visible height: content of 1000 in a
        // place of 400 at share 0.6 gives a contentY of 360.
        if (item.inherits("QQuickFlickable") && item.isVisible() && item.property("interactive").toBool())
            item.setProperty("contentY", share * (item.property("contentHeight").toDouble() - item.height()));
        for (QQuickItem *child : item.childItems()) scroll(*child, share);
    }
};

TEST_F(ShellWindow, KeysAndClicksLeadFromSignInToAGame) {
    startApp();
    EXPECT_THAT(offered(QAccessible::EditableText), ElementsAre("Username", "Password"));
    // No field is tapped first, so this also checks that the sign-in screen starts with the focus
    // in the user name.
    typeKeys("ada");
    pressKey(Qt::Key_Tab);
    typeKeys("wrong");
    pressKey(Qt::Key_Return);
    settle();
    // While the alert is up, the buttons beneath it must not be offered, so Close is the whole
    // list.
    EXPECT_THAT(offered(QAccessible::Button), ElementsAre("Close"));
    tap("btnClose");

    // The user name is not typed again, as it has to survive the failed attempt.
    type("txtPassword", "practice");
    pressKey(Qt::Key_Return);
    settle();
    EXPECT_THAT(offered(QAccessible::Button), UnorderedElementsAre("Sign out", "Tone Chain"));
    tap("list[0]");
    tap("list[4]");
    EXPECT_THAT(server.received("choose-course"), ElementsAre(HasFields({{"subgame_course_id", "105"}})));
    EXPECT_THAT(offered(QAccessible::Button), UnorderedElementsAre("Start", "Stop", "Exit"));
}

TEST_F(ShellWindow, ADoubleTapIsLoggedOnce) {
    startApp();
    // The component is added after startApp(), because it belongs to the scene that the start has
    // loaded. One click must log nothing, and the second exactly one line.
    app->engine.scene()->add<dectectClickTime>(object<Button>("btnLogin"));
    const QPoint place = placeOf("btnLogin");
    QTest::mouseClick(&window(), Qt::LeftButton, {}, place);
    EXPECT_THAT(log(), Not(HasText("Double Click")));
    QTest::mouseClick(&window(), Qt::LeftButton, {}, place);
    EXPECT_EQ(log().count("Double Click"), 1);
}

TEST_F(ShellWindow, Gallery) {
    server.inject("app-version", Fault::body("{}"));
    startApp();
    screenshot("shell-logo");
    options()->requestsNewPassword = true;
    startApp();
    signIn();
    screenshot("shell-password");
    options()->requestsNewPassword = false;
    tap("btnBack");
    screenshot("shell-sign-in");
    signIn();
    screenshot("shell-games");
    tap("list[0]");
    screenshot("shell-courses");

    tap("btnBack");
    // Eight courses make the list longer than the usual one.
    server.inject("courses",
                  Fault::body(R"([{"title": "Elementary 1", "completed": true}, {"title": "Elementary 2"},
        {"title": "Basic 1"}, {"title": "Basic 2"}, {"title": "Intermediate"}, {"title": "Advanced"},
        {"title": "Expert"}, {"title": "Summer school"}])"));
    tap("list[0]");
    screenshot("shell-many-courses");

    server.inject("games/", Fault::body(R"([{"id": 11, "code": "photo-task", "description": "Hands-on tasks"}])"));
    tap("btnBack");
    QJsonArray subgames;
    // Gives the codes handson-01 to handson-12. Each has a course to resume, so the tap on list[1]
    // below leads to the question whether to resume.
    for (int number = 1; number <= 12; ++number)
        subgames << QJsonObject{{"code", QString::asprintf("handson-%02d", number)},
                                {"description", QString("Hands-on task number %1").arg(number)},
                                {"resume", QJsonObject{{"subgame_course_id", 101}}}};
    server.inject("subgames/", Fault::body(QJsonDocument(subgames).toJson()));
    tap("list[0]");
    screenshot("shell-subgames");
    scroll(*window().contentItem(), 0.6);
    screenshot("shell-subgames-scrolled");
    // Back to the start, so that list[1] is in view for the tap.
    scroll(*window().contentItem(), 0);
    tap("list[1]");
    screenshot("shell-resume");

    // Another app id starts a new app whose menus begin with categories.
    startApp("com.TQ.Tesvin");
    signIn();
    screenshot("shell-categories");
    tap("list[2]");
    screenshot("shell-edition-level");
}

} // namespace
