#pragma once

#include "app/application.h"
#include "engine/grid.h"
#include "tests/support/matchers.h"
#include "tests/support/test_camera.h"
#include "tests/support/test_devices.h"
#include "tests/support/test_microphone.h"
#include "tests/support/test_video.h"
#include "tools/practice-server/server.h"

#include <QTemporaryDir>

using practice::Fault;

// A new application and a new practice server, with frames stepped by hand and no window. Requests take no game
// time: each frame waits for all that the server is not stalling.
//
// Objects go by their names, and the items of a grid by "name[3]". A test fails if the application logs a
// critical line or the server finds a form malformed.
class AppTest : public testing::Test {
public:
    static constexpr float frameTime = 1.0F / 60;

    AppTest();
    ~AppTest() override;

    // Getting there. Set the server's options first: options()->language = "tr";
    struct LockedOptions {
        practice::Options *operator->() const { return &locked->options; }
        practice::Server::Locked locked;
    };
    LockedOptions options() { return {server.training()}; }
    void editLevels(std::function<void(QJsonObject &level)> edit) {
        server.training()->editLevel = std::move(edit);
    }
    void startApp(const QString &appId = {});
    void signIn(const QString &username = "student");
    // Signs in if need be, and goes through the menus into a game.
    void openGame(const QString &code, int course = 0, int subgame = 0);

    // Time
    void frame(float dt = frameTime);
    void wait(float duration, float dt = frameTime);
    // Runs frames until the condition holds, and fails if that takes more game time than `limit`.
    void waitUntil(const std::function<bool()> &holds, float limit = 60, float dt = frameTime);
    void waitFor(const QString &name, float limit = 60);
    // Runs frames of no duration until requests and scene changes have come to rest.
    void settle();
    float now() const { return sound->now; }

    // Acting. A tap fails the test unless the button can be tapped; it is followed by settle().
    void tap(const QString &name);
    // Taps the item of a grid that shows a text.
    void tapItem(const QString &grid, const QString &shownText);
    virtual void type(const QString &name, const QString &text);
    // The key counts in the next frame.
    virtual void pressKey(Qt::Key key);

    // Looking
    int sceneIndex() const { return app->engine.scene()->index; }
    template <class T = SceneObject> T &object(const QString &name) const {
        auto *found = dynamic_cast<T *>(find(name));
        if (!found) throw std::runtime_error("no such object: " + name.toStdString());
        return *found;
    }
    template <class T> T &component() const { return *app->engine.scene()->component<T>(); }
    QString text(const QString &name) const { return object<Text>(name).text(); }
    bool isShown(const QString &name) const { return object(name).isShown(); }
    bool canTap(const QString &name) const { return object<Button>(name).canBeTapped(); }
    QString preference(const QString &key) const { return app->engine.preferences.get(key); }
    // All that was logged, debug lines included.
    static QString log();
    static void clearLog();

    QTemporaryDir folder;
    practice::Server server;
    std::unique_ptr<Application> app;
    TestCameras *cameras = nullptr;
    TestRandom *random = nullptr;
    TestSystem *system = nullptr;
    TestSound *sound = nullptr;
    TestVideo *video = nullptr;
    TestMicrophone *microphone = nullptr;

protected:
    virtual void appStarted() {}
    virtual void appEnding() {}
    virtual void press(Button &button) { button.tap(); }
    // For a test that provokes them.
    static QStringList takeCriticalLines();

private:
    Platform makePlatform();
    SceneObject *find(const QString &name) const;
    bool awaitRequests();
};
