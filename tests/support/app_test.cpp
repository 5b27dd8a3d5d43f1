/*
 * Runs the whole application in the test's process, against a practice server and with test
 * doubles for the devices, and offers the steps that tests are written in. Time moves only through
 * frame(), which first waits for the open requests, so results do not depend on the speed of the
 * network. settle() repeats such frames until nothing more happens, and most steps end with it.
 * Messages are captured from the constructor to the destructor, which fails the test if a critical
 * line is left.
 */
#include "tests/support/app_test.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace {

using namespace std::chrono_literals;

// Qt's message handler takes no context, so the lines of the running test are kept here.
struct Log {
    // Messages may come from any thread, so the lists are touched under this lock while the
    // handler is installed.
    std::mutex mutex;
    QStringList lines;
    QStringList critical;
} captured;

// A QML warning is as much a mistake as a critical line of ours.
void capture(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    const std::lock_guard lock(captured.mutex);
    // A warning may name its QML file in the text or in the context, so both are looked at.
    const bool isFromQml = message.contains(".qml") || QByteArray(context.file).endsWith(".qml");
    captured.lines << message;
    if (type == QtCriticalMsg || (type == QtWarningMsg && isFromQml)) captured.critical << message;
    // A fatal message ends the process, and the captured lines with it, so it is printed at once.
    if (type == QtFatalMsg || qEnvironmentVariableIsSet("COGTRAIN_LOG"))
        fprintf(stderr, "%s\n", qUtf8Printable(message));
}

void processEvents() {
    QCoreApplication::processEvents();
    // processEvents() does not carry out deferred deletions when called outside an event loop, so
    // they are sent here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

AppTest::AppTest() {
    captured.lines.clear();
    captured.critical.clear();
    QLoggingCategory::setFilterRules("cogtrain.*.debug=true");
    qInstallMessageHandler(capture);
}

AppTest::~AppTest() {
    // The app goes while the handler is still in place, so messages from its destruction are
    // checked too.
    app.reset();
    processEvents();
    qInstallMessageHandler(nullptr);
    EXPECT_THAT(takeCriticalLines(), testing::IsEmpty());
    EXPECT_THAT(server.training()->complaints, testing::IsEmpty());
}

QString AppTest::log() {
    const std::lock_guard lock(captured.mutex);
    return captured.lines.join('\n');
}

void AppTest::clearLog() {
    const std::lock_guard lock(captured.mutex);
    captured.lines.clear();
}

QStringList AppTest::takeCriticalLines() {
    const std::lock_guard lock(captured.mutex);
    // Leaves the list empty, so that lines already taken are not reported again.
    return std::exchange(captured.critical, {});
}

Platform AppTest::makePlatform() {
    Platform platform;
    platform.preferencesFile = folder.filePath("preferences.json");
    platform.dataFolder = folder.filePath("data");
    platform.clipFolder = QCoreApplication::applicationDirPath() + "/../clips";
    // The platform owns these objects and the fixture keeps plain pointers to them. Each start
    // makes new ones, so what a test sets on them must be set after startApp().
    platform.cameras.reset(cameras = new TestCameras);
    platform.random.reset(random = new TestRandom(1));
    platform.system.reset(system = new TestSystem);
    platform.sound.reset(sound = new TestSound);
    platform.video.reset(video = new TestVideo);
    platform.microphone.reset(microphone = new TestMicrophone);
    return platform;
}

void AppTest::startApp(const QString &appId) {
    Settings settings = Settings::forHost(server.address());
    if (!appId.isEmpty()) settings.appId = appId;
    // appEnding() still finds the old app. That app is destroyed before the new one is built, as
    // both use the same files.
    appEnding();
    app.reset();
    app = std::make_unique<Application>(makePlatform(), settings);
    appStarted();
    settle();
}

void AppTest::signIn(const QString &username) {
    if (!app) startApp();
    const QString password = options()->password;
    type("txtUsername", username);
    type("txtPassword", password);
    tap("btnLogin");
}

void AppTest::openGame(const QString &code, int course, int subgame) {
    options()->gameCode = code;
    // An app that is past the sign-in is kept and sent back to the game list. Otherwise signIn()
    // starts one if there is none.
    if (!app || sceneIndex() == scenes::signIn) {
        signIn();
    } else {
        app->engine.loadScene(scenes::gameList);
        settle();
    }
    tap("list[0]");
    if (sceneIndex() == scenes::subgameList) tap(QString("list[%1]").arg(subgame));
    // A question whether to resume takes precedence, and the course asked for is then not used.
    tap(isShown("btnResume") ? "btnResume" : QString("list[%1]").arg(course));
}

// Tells whether there was anything to wait for.
bool AppTest::awaitRequests() {
    // Stalled requests never end by themselves, so they are not waited for: with three unfinished
    // and one stalled, the wait lasts until one is left.
    const auto isWaiting = [this] { return app->engine.http.unfinishedCount() > server.stalledCount(); };
    const bool hadToWait = isWaiting();
    for (const QDeadlineTimer limit(20s); isWaiting(); processEvents()) {
        // This limit is in real time, not in the game's, and ends a test that would otherwise
        // hang.
        if (limit.hasExpired()) throw std::runtime_error("a request neither ended nor was stalled");
        QThread::usleep(100);
    }
    return hadToWait;
}

void AppTest::frame(float dt) {
    // Answers are in before the frame runs, so the frame can react to them.
    awaitRequests();
    sound->now += dt;
    app->engine.frame(dt);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void AppTest::settle() {
    // While the connection is down there is always another probe, hence the limit.
    for (int quiet = 0, frames = 0; quiet < 2 && frames < 24; ++frames) {
        // Two quiet rounds in a row are needed, since a frame may itself send a request or ask for
        // a scene that shows only in the next round. frame(0) lets no game time pass.
        const bool isBusy = awaitRequests() || app->engine.isSceneRequested();
        frame(0);
        quiet = isBusy ? 0 : quiet + 1;
    }
}

void AppTest::wait(float duration, float dt) {
    // Rounded, so that a small error in the division does not cost a frame. Less than half a step
    // gives no frame at all.
    for (long frames = std::lround(duration / dt); frames > 0; --frames) frame(dt);
}

void AppTest::waitUntil(const std::function<bool()> &holds, float limit, float dt) {
    // The condition is tested before each frame and once more after the last, so it may also come
    // true at the very limit.
    for (long frames = std::lround(limit / dt); !holds(); --frames) {
        if (frames == 0) throw std::runtime_error("waited in vain for " + std::to_string(limit) + " s");
        frame(dt);
    }
}

void AppTest::waitFor(const QString &name, float limit) {
    const float deadline = now() + limit;
    while (!isShown(name)) {
        if (now() > deadline) throw std::runtime_error("never shown: " + name.toStdString());
        frame();
    }
}

void AppTest::tap(const QString &name) {
    auto &button = object<Button>(name);
    // Throws instead of noting a failure, because the steps after a tap that did not happen would
    // make no sense.
    if (!button.canBeTapped()) throw std::runtime_error("hidden, covered or inert: " + name.toStdString());
    press(button);
    settle();
}

void AppTest::tapItem(const QString &grid, const QString &shownText) {
    const auto &items = object<Grid>(grid);
    for (int index = 0; index < items.count(); ++index)
        if (items.at(index).text() == shownText) return tap(items.at(index).objectName());
    // Reached when no text matches. If several do, the first item is tapped.
    throw std::runtime_error(grid.toStdString() + " has no item " + shownText.toStdString());
}

void AppTest::type(const QString &name, const QString &text) {
    if (!object(name).isExposed()) throw std::runtime_error("hidden or covered: " + name.toStdString());
    object<Input>(name).edit(text);
}

void AppTest::pressKey(Qt::Key key) {
    app->engine.scene()->pressKey(key);
}

SceneObject *AppTest::find(const QString &name) const {
    // "list[4]" is looked up as "list", and the 4 then picks the fifth item. A plain "list" gives
    // the grid itself, and an index past the end gives null.
    SceneObject *named = app->engine.scene()->find(name.section('[', 0, 0));
    const auto *grid = dynamic_cast<Grid *>(named);
    if (!grid || !name.endsWith(']')) return named;
    const int index = name.chopped(1).section('[', 1).toInt();
    return index < grid->count() ? &grid->at(index) : nullptr;
}
