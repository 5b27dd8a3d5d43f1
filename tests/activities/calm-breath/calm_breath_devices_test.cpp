// The real video player and the real decoder, in real time, on the practice server's streams.

#include "engine/qt/qt_sound.h"
#include "engine/qt/qt_video.h"
#include "engine/video_player.h"
#include "tests/support/window_test.h"

#include <QQuickWindow>
#include <QTest>

using namespace testing;

namespace {

// Runs the game against real time, so its tests poll for a condition with a limit instead of
// stepping a clock.
class CalmBreathDevices : public WindowTest {
public:
    void openWithRealVideo() {
        // Level 6 plays the sixth stream, whose tide isTideHigh looks for.
        options()->firstLevel = 6;
        openGame("calm-breath");
        // Cleared because the test player gives way to the real one on the next line. The swap
        // comes before the tap on Start, so the real player opens the first stream.
        video = nullptr;
        app->engine.platform.video = makeQtVideo();
    }

    // Draws frames until the condition holds, for at most a minute. The condition is tested before
    // the limit, so one that comes true during the last wait still counts. The wait also runs the
    // event loop, through which Qt delivers its events.
    bool comesTrue(const std::function<bool()> &holds) {
        for (const QDeadlineTimer limit(std::chrono::minutes(1)); !holds(); frame()) {
            if (limit.hasExpired()) return false;
            QTest::qWait(16);
        }
        return true;
    }

    // The sixth stream is a tide that covers the middle of the picture once in each run.
    bool isTideHigh() {
        const QPoint middle = placeOf("screen");
        const QColor colour = window().grabWindow().pixelColor(middle);
        // Needs a clear lead of blue over red: red 40 with blue 130 is high tide, as 130 exceeds
        // 120, but red 60 with blue 130 is not.
        return colour.blue() > colour.red() + 80;
    }

    const QImage &picture() const { return object<Picture>("screen").image(); }
};

TEST_F(CalmBreathDevices, TheStreamReachesTheScreenAndLoops) {
    openWithRealVideo();
    tap("btnStart");
    for (int run = 1; run <= 3; ++run) {
        SCOPED_TRACE(run);
        // Each pass needs a picture without the tide and then one with it. As the tide comes once
        // in a run, three passes show that the stream has started over.
        ASSERT_TRUE(comesTrue([this] { return !picture().isNull() && !isTideHigh(); }));
        ASSERT_TRUE(comesTrue([this] { return isTideHigh(); }));
    }
    screenshot("calm-breath-video");
    tap("btnExit");
    tap("btnExitGame");
    EXPECT_EQ(sceneIndex(), scenes::courseList);
}

TEST_F(CalmBreathDevices, ThePlayerReportsPlayingTheEndAndFailures) {
    openWithRealVideo();
    QStringList events;
    auto &player = component<VideoPlayer>();
    player.onPlaying = [&] { events << "playing"; };
    player.onStopped = [&] { events << "stopped"; };
    player.onFailed = [&] { events << "failed"; };
    // Takes the oldest event, or gives an empty text after a minute without one, which fails the
    // comparison.
    const auto nextEvent = [&] { return comesTrue([&] { return !events.isEmpty(); }) ? events.takeFirst() : ""; };

    player.setAddress(server.address() + "/media/calm-breath/1/playlist.m3u8");
    player.play();
    ASSERT_EQ(nextEvent(), "playing");
    // The pause must report nothing, since the next event taken has to be the second "playing".
    player.pause();
    player.play();
    ASSERT_EQ(nextEvent(), "playing");
    ASSERT_EQ(nextEvent(), "stopped");

    server.inject("garbage", Fault::body(QByteArray(5000, 'x')), practice::Server::always);
    const QString local =
        "file://" + QCoreApplication::applicationDirPath() + "/../practice-media/calm-breath/1/part0.ts";
    // Three kinds of failure: an address the server does not have, a body that is no video, and a
    // part of a stream opened as a local file.
    for (const QString &address : {server.address() + "/missing.m3u8", server.address() + "/garbage.mp4", local}) {
        player.setAddress(address);
        player.play();
        EXPECT_EQ(nextEvent(), "failed") << address.toStdString();
    }
}

TEST_F(CalmBreathDevices, AStreamThatNeverAnswersDoesNotHoldTheStudent) {
    openWithRealVideo();
    server.inject("playlist.m3u8", Fault::stall());
    tap("btnStart");
    // Makes sure that the request is really hanging before the student leaves.
    ASSERT_TRUE(comesTrue([this] { return server.stalledCount() == 1; }));
    tap("btnExit");
    tap("btnExitGame");
    EXPECT_EQ(sceneIndex(), scenes::courseList);
}

TEST_F(CalmBreathDevices, TheLongestRecordingIsDecodedWhole) {
    openGame("calm-breath");
    QFile file(app->engine.platform.clipFolder + "/calm-breath/clipBackgroup.mp3");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::unique_ptr<SoundDevice> device = makeQtSound();
    const std::unique_ptr<Decoding> decoding = device->decode(file.readAll());
    // The decoder hands over a few buffers for each turn of the event loop, so this must not sleep between turns.
    while (!decoding->samples()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // As long as the English run of 460 seconds, which starts this recording once. A decode cut
    // short would leave the end of the run silent.
    EXPECT_NEAR((Clip{{}, *decoding->samples()}.length()), 460, 1);
}

} // namespace
