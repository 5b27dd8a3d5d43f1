/*
 * Swaps the Qt sound device into a started app and checks real playback and decoding. Playback is
 * judged from outside: two loops play while a separate process records the loudspeaker's monitor,
 * and the latest tenth of a second is searched for both pitches. Decoding is polled until samples
 * are reported.
 */
#include "engine/qt/qt_sound.h"
#include "tests/support/app_test.h"

#include <QProcess>
#include <QTest>

#include <complex>

namespace {

class SoundDevices : public AppTest {
public:
    void SetUp() override {
        startApp();
        // The app must have started, since the swap reaches into its engine; replaced then keeps
        // the former device alive until the fixture goes.
        app->engine.platform.sound.swap(replaced);
    }

    // The amplitude of a pitch in the latest tenth of a second.
    static double amplitudeOf(double pitch, const QByteArray &recorded) {
        constexpr int count = Clip::sampleRate / 10;
        if (recorded.size() / 2 < count) return 0;
        const auto *samples = reinterpret_cast<const qint16 *>(recorded.constData()) + recorded.size() / 2 - count;
        std::complex<double> sum;
        for (int index = 0; index < count; ++index)
            sum += std::polar(1.0, 2 * M_PI * pitch * index / Clip::sampleRate) * double(samples[index]);
        // A sine of amplitude A sums to about A * count / 2, so this factor gives back A.
        return 2 * std::abs(sum) / count;
    }

    std::unique_ptr<SoundDevice> replaced = makeQtSound();
};

TEST_F(SoundDevices, TwoClipsArriveAtTheLoudspeakerTogether) {
    QProcess recorder;
    // amplitudeOf reckons pitches by Clip::sampleRate, so the recorded rate must equal it.
    recorder.start("parec", {"--device=loudspeaker.monitor", "--format=s16le", "--rate=24000", "--channels=1",
                             "--latency-msec=20"});
    AudioSource source(app->engine.sound());
    source.playLoop(app->engine.clip("cycle/clipcorrect")); // ends on B5
    source.playLoop(app->engine.clip("cycle/cliplevelUp")); // ends on C6

    QByteArray recorded;
    const auto hearsBoth = [&] {
        recorded += recorder.readAll();
        // The limit at 300 Hz rules out noise that is loud at every pitch.
        return amplitudeOf(987.8, recorded) > 1500 && amplitudeOf(1046.5, recorded) > 1500 &&
               amplitudeOf(300, recorded) < 300;
    };
    EXPECT_TRUE(QTest::qWaitFor(hearsBoth, 60000));
    recorder.kill();
    recorder.waitForFinished();
}

TEST_F(SoundDevices, AnMp3DecodesToItsLengthAndABrokenOneToNothing) {
    const auto decoded = [this](const QByteArray &compressed) {
        const std::unique_ptr<Decoding> decoding = app->engine.sound().decode(compressed);
        EXPECT_TRUE(QTest::qWaitFor([&] { return decoding->samples().has_value(); }, 60000));
        return Clip{"", decoding->samples().value_or("")};
    };
    const QByteArray mp3 = practice::mediaFile("tone-chain/order-en.mp3").value();
    // At 48000 bits per second, 6000 bytes last one second.
    EXPECT_NEAR(decoded(mp3).length(), static_cast<double>(mp3.size()) * 8 / 48000, 0.1);
    EXPECT_TRUE(decoded("<html>Not found</html>").isEmpty());
}

} // namespace
