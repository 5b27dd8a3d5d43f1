// The application as main() puts it together, with real devices and frames, driven through one measurement:
// bench-app MEASUREMENT API-HOST

#include "app/application.h"
#include "bench/measure.h"
#include "engine/frame_loop.h"
#include "engine/objects.h"
#include "engine/qt/qt_platform.h"
#include "games/memory/back-tracker/play_game_rnc.h"
#include "ui/app_window.h"

#include <QGuiApplication>
#include <QProcess>
#include <QQuickItem>

#include <ctime>

namespace {

// Holds the whole application and its window; main picks one of the other public methods by name
// as the measurement. Every run reports first-frame, since the constructor does. The application
// advances only while runFor or awaitFrame spins an event loop, so each measurement alternates
// between acting and waiting.
class Bench : public QObject {
public:
    explicit Bench(const QString &host) : application(makeQtPlatform(), Settings::forHost(host)) {
        window.show();
        awaitFrame(window);
        report("first-frame", now());
    }

    // The constructor has already reported the only figure of this measurement.
    void start() {}

    void idle() {
        signIn();
        // Lets the work that follows signing in settle, so that it is not counted as idling.
        runFor(2000);
        const std::clock_t before = std::clock();
        runFor(10000);
        // std::clock counts processor time, not elapsed time: half a second of it within the ten
        // seconds reports 5 percent.
        report("idle", static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC / 10 * 100);
    }

    // Plays for a while by tapping at random.
    void play() {
        double ending = 0;
        connect(&engine, &Engine::sceneEnding, this, [&] { ending = now(); });
        connect(&engine, &Engine::sceneStarted, this, [&] {
            // The lambda keeps its own copy of the time the old scene ended, so a further change
            // cannot alter it. The first frame swapped after the new scene started completes the
            // figure.
            const auto drawn = [began = ending] { report("scene-change", now() - began); };
            connect(&window, &QQuickWindow::frameSwapped, this, drawn, Qt::SingleShotConnection);
        });
        openGame();
        // A filter on the application object sees the events of the objects in its thread, so
        // timerFired holds the time of the latest timer event. Frame work is counted from there to
        // the end of the frame.
        qGuiApp->installEventFilter(this);
        connect(engine.scene(), &Scene::frameEnded, this, [this] { report("frame-work", now() - timerFired); });
        for (int taps = 0; taps < 30; ++taps) {
            tapAnything();
            runFor(400);
            report("memory", residentMegabytes());
        }
        // The handlers refer to the local `ending`, so they must be gone before this method
        // returns.
        engine.disconnect(this);
    }

    void changeScenes() {
        openGame();
        const std::array round{scenes::gameList, scenes::courseList, engine.scene()->index};
        const auto change = [&](int times) {
            for (int done = 0; done < times; ++done) {
                engine.loadScene(round[done % round.size()]);
                runFor(90);
            }
        };
        // The first 60 changes fill whatever is loaded once and kept. Both 60 and 201 are
        // multiples of the three scenes, so both memory readings are taken with the game's scene
        // open.
        change(60);
        const double before = residentMegabytes();
        change(201);
        report("growth", residentMegabytes() - before);
    }

    // Whatever can scroll in the scene is scrolled up and down meanwhile.
    void draw() {
        openGame();
        tapAnything();
        runFor(200);
        QQuickItem *scrolling = flickableIn(*window.contentItem());
        reportFrameIntervals(window, [&](double time) {
            // Moves from 0 to 3000 and back in about 6.3 seconds. If nothing can scroll, the
            // window is merely redrawn.
            if (scrolling) scrolling->setProperty("contentY", 1500 * (1 - std::cos(time / 1000)));
        });
    }

    // A block of a hundred trials, faster than any real one.
    void trials() {
        constexpr float timing = 0.31F;
        openGame();
        auto &level = application.shell.state<PlayGameRNC::State>().dataRound.level;
        level.timing = timing;
        level.sound = "";
        // A hundred intervals need 101 trials. At 0.31 seconds each they take about 31.3 seconds,
        // which fits into the 34 below.
        level.trials.assign(101, {.position = 0});
        // The level was changed in the shell's state, so the scene is loaded again to start with
        // it.
        engine.loadScene(engine.scene()->index);
        runFor(1000);

        double last = 0;
        connect(engine.scene()->find("trials0"), &SceneObject::played, this, [&] {
            // The first trial has none before it to measure from. After that, a gap of 315 ms
            // reports an error of 5.
            if (last > 0) report("trial-error", std::abs(now() - last - timing * 1000));
            last = now();
        });
        tapAnything();
        runFor(34000);
    }

    // The recorder's own few milliseconds are part of the figure.
    void sound() {
        QProcess recorder;
        recorder.start("parec", {"--device=loudspeaker.monitor", "--format=s16le", "--latency-msec=3"});
        AudioSource source(engine.sound());
        const Clip click{"click", QByteArray(2000, 0x20)};
        double played = 0;
        connect(&recorder, &QProcess::readyRead, this, [&] {
            const QByteArray heard = recorder.readAll();
            // Silence arrives as zero bytes, so a chunk counts as the click once more than a tenth
            // of it is not zero. Setting `played` back to 0 keeps later chunks of the same click
            // from being reported.
            if (played > 0 && heard.count('\0') < heard.size() * 9 / 10)
                report("latency", now() - std::exchange(played, 0));
        });
        runFor(1500);
        for (int clicks = 0; clicks < 50; ++clicks) {
            played = now();
            source.playOneShot(click);
            // The uneven pause keeps the clicks from falling into step with the audio buffers.
            runFor(engine.random().range(250, 300));
        }
        recorder.kill();
        recorder.waitForFinished();
    }

private:
    bool eventFilter(QObject * /*watched*/, QEvent *event) override {
        if (event->type() == QEvent::Timer) timerFired = now();
        // False passes the event on; true would swallow it and stop the application's timers.
        return false;
    }

    void tap(const QString &name) {
        // Waits up to 30 seconds, looking the button up afresh each time because the scene may
        // have changed, and then aborts the program.
        for (int waits = 0; waits < 200; ++waits) {
            runFor(150);
            auto *button = engine.scene()->findChild<Button *>(name);
            if (button && button->canBeTapped()) return button->tap();
        }
        qFatal("never offered: %s", qUtf8Printable(name));
    }

    void tapAnything() {
        // These buttons are left alone so that random tapping does not leave the game.
        static const QStringList leaving{"btnExit", "btnStopGame", "btnDoneSession", "btnNextCourse"};
        QList<Button *> buttons = engine.scene()->findChildren<Button *>();
        buttons.removeIf([](Button *each) { return !each->canBeTapped() || leaving.contains(each->objectName()); });
        const auto isStart = [](Button *each) { return each->text() == "Start"; };
        // While a Start button is on offer, nothing else is tapped.
        if (std::ranges::any_of(buttons, isStart)) buttons.removeIf(std::not_fn(isStart));
        if (!buttons.isEmpty()) engine.random().pick(buttons)->tap();
    }

    static QQuickItem *flickableIn(QQuickItem &item) {
        // The class is matched by name because Qt keeps it private. The item itself is tried
        // before its children, so the outermost visible one on a branch is found.
        if (item.inherits("QQuickFlickable") && item.isVisible()) return &item;
        for (QQuickItem *child : item.childItems())
            if (QQuickItem *found = flickableIn(*child)) return found;
        return nullptr;
    }

    void signIn() {
        engine.scene()->findChild<Input *>("txtUsername")->edit("student");
        engine.scene()->findChild<Input *>("txtPassword")->edit("practice");
        tap("btnLogin");
    }

    void openGame() {
        signIn();
        // Scenes up to courseList count as lists, and the first entry of each is opened until a
        // game's scene is reached.
        while (engine.scene()->index <= scenes::courseList) {
            tap("list[0]");
            runFor(700);
        }
    }

    // The order matters: the members below use the engine in here, and are destroyed before it.
    Application application;
    Engine &engine = application.engine;
    AppWindow shown{engine};
    QQuickWindow &window = shown.window();
    FrameLoop frames{engine};
    double timerFired = 0;
};

} // namespace

int main(int argc, char **argv) {
    const QGuiApplication qt(argc, argv);
    const std::map<QString, void (Bench::*)()> measurements{
        {"start", &Bench::start},         {"idle", &Bench::idle}, {"play", &Bench::play},
        {"scenes", &Bench::changeScenes}, {"draw", &Bench::draw}, {"trials", &Bench::trials},
        {"sound", &Bench::sound}};
    const QStringList arguments = QCoreApplication::arguments();
    // The program's own name counts as the first of the three arguments.
    if (arguments.size() != 3 || !measurements.contains(arguments[1])) return 2;
    // Declared after `qt`, so the windows are destroyed while the application object still exists.
    Bench bench(arguments[2]);
    (bench.*measurements.at(arguments[1]))();
}
