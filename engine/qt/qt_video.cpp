#include "engine/qt/qt_video.h"

#include "engine/log.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

namespace {

using namespace std::chrono_literals;

class QtPlayback : public Playback {
public:
    explicit QtPlayback(const QString &address) {
        QObject::connect(&sink, &QVideoSink::videoFrameChanged, &watchdog,
                         [this](const QVideoFrame &frame) { receive(frame); });
        QObject::connect(&player, &QMediaPlayer::errorOccurred, &watchdog, [this] { fail(player.errorString()); });
        QObject::connect(&player, &QMediaPlayer::mediaStatusChanged, &watchdog, [this](auto reached) {
            if (reached == QMediaPlayer::LoadedMedia) settle();
            if (reached == QMediaPlayer::EndOfMedia) reachEnd();
        });
        // A server that never answers makes the player neither play nor fail.
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, &watchdog, [this] { fail("no picture came in time"); });

        player.setVideoSink(&sink);
        if (!QMediaDevices::defaultAudioOutput().isNull()) player.setAudioOutput(&loudspeaker.emplace());
        player.setSource(QUrl(address));
        // Paused, the player shows the first frame as soon as it is ready; stopped, it would show none.
        player.pause();
    }

    void play() override {
        if (isOver() || std::exchange(isRunning, true)) return;
        watchdog.start(30s);
        if (isSettled) player.play();
    }

    void pause() override {
        if (isOver() || !std::exchange(isRunning, false)) return;
        watchdog.stop();
        if (isSettled) player.pause();
    }

    void setLooping(bool on) override { player.setLoops(on ? QMediaPlayer::Infinite : QMediaPlayer::Once); }
    Status status() const override { return current; }

    QImage takeFrame() override { return std::exchange(newest, {}); }

private:
    bool isOver() const { return current == Status::Ended || current == Status::Failed; }

    void receive(const QVideoFrame &frame) {
        if (isOver() || !frame.isValid()) return;
        newest = frame.toImage();
        current = Status::Showing;
        if (isRunning) watchdog.start();
    }

    // GStreamer 1.22 loses a pipeline that is told to play while it prepares its first frame and then to pause
    // in the moment between its having that frame and going on to play on a thread of its own: it stays paused
    // and takes every later play for one already under way. So the player is told to play only once the first
    // frame is ready, and the pipeline then goes to playing at once, on this thread.
    void settle() {
        if (std::exchange(isSettled, true) || isOver() || !isRunning) return;
        player.play();
    }

    void reachEnd() {
        if (current == Status::Loading) return fail("it holds no picture");
        if (current == Status::Showing && player.loops() == QMediaPlayer::Once) current = Status::Ended;
    }

    void fail(const QString &reason) {
        if (isOver()) return;
        qCInfo(engineLog).noquote() << "video:" << reason;
        current = Status::Failed;
    }

    Status current = Status::Loading;
    bool isRunning = false;
    bool isSettled = false; // the first frame is ready: see settle()
    QVideoSink sink;
    std::optional<QAudioOutput> loudspeaker;
    QMediaPlayer player;
    QImage newest;
    // Last, so that the connections end before anything that they touch.
    QTimer watchdog;
};

class QtVideo : public VideoDevice {
public:
    std::unique_ptr<Playback> open(const QString &address) override {
        return std::make_unique<QtPlayback>(address);
    }
};

} // namespace

std::unique_ptr<VideoDevice> makeQtVideo() {
    return std::make_unique<QtVideo>();
}
