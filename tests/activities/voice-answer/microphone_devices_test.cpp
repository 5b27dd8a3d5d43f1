/*
 * Runs voice-answer against the Qt microphone while pacat plays a generated tone into the device
 * named voice. The fixture starts the app, swaps its microphone for the Qt one and leaves the tone
 * running until teardown. One test follows the sound through recording and upload and measures its
 * pitch in the WAV; the other records directly and checks the length limit. Real time has to pass
 * for the device, so both retry while no sound has arrived.
 */
#include "engine/qt/qt_microphone.h"
#include "tests/activities/voice-answer/speaker.h"

#include <QProcess>
#include <QTest>
#include <QtEndian>

namespace {

class MicrophoneDevices : public Speaker<AppTest> {
public:
    static constexpr int pitch = 440;

    void SetUp() override {
        startApp();
        // After the swap this member holds the microphone the app started with, which then lives
        // as long as the fixture.
        app->engine.platform.microphone.swap(replaced);

        constexpr int rate = 8000;
        QByteArray second;
        // One second holds exactly 440 cycles, so the 120 copies written below join without a jump
        // and give two minutes of tone.
        for (int index = 0; index < rate; ++index) {
            const auto sample = static_cast<qint16>(12000 * std::sin(2 * M_PI * pitch * index / rate));
            second.append(reinterpret_cast<const char *>(&sample), 2);
        }
        tone.start("pacat", {"--device=voice", "--format=s16ne", "--rate=8000", "--channels=1"});
        tone.write(second.repeated(120));
    }

    void TearDown() override {
        tone.kill();
        tone.waitForFinished();
    }

    // From the median distance between upward crossings, which a gap on a busy machine does not move.
    static double pitchOf(const QByteArray &wav) {
        // The samples start after a 44-byte header, two little-endian bytes each.
        const auto sample = [&](int index) { return qFromLittleEndian<qint16>(wav.constData() + 44 + 2 * index); };
        std::vector<int> periods;
        // The first entry is the distance from the start of the file and not a period; the median
        // makes it harmless.
        for (int index = 1, last = 0; index < (wav.size() - 44) / 2; ++index)
            if (sample(index - 1) < 0 && sample(index) >= 0) periods.push_back(index - std::exchange(last, index));
        // Silence has no upward crossing, and there would be no median to read.
        if (periods.empty()) return 0;
        std::ranges::sort(periods);
        // Byte 24 of the header holds the sample rate. At 44100 a median period of 100 samples
        // gives 441, well within the tolerance of 5 around 440.
        return qFromLittleEndian<quint32>(wav.constData() + 24) / double(periods[periods.size() / 2]);
    }

    std::unique_ptr<Microphone> replaced = makeQtMicrophone();
    QProcess tone;
};

TEST_F(MicrophoneDevices, AToneArrivesAtTheServerAsAWavOfItsPitch) {
    startPlaying();
    // Until the tone has reached the microphone there is only silence, and the window is taken again.
    for (int takes = 0; takes < 30 && server.levelForms().empty(); ++takes) {
        if (isShown("popUpAlert")) tap("btnClose");
        awaitWindow();
        // The device fills in real time, which the app's own wait in answer() does not provide.
        QTest::qWait(1500);
        answer();
    }
    ASSERT_EQ(server.levelForms().size(), 1);
    EXPECT_NEAR(pitchOf(server.lastLevelForm().field("record")->value), pitch, 5);
}

TEST_F(MicrophoneDevices, ARecordingKeepsOnlyItsFirstSeconds) {
    size_t heard = 0;
    for (int wait = 2000; wait <= 16000 && heard < 8000; wait *= 2) {
        // One second at 8000 samples a second sets the limit of 8000. Each round starts a new
        // recording and doubles the wait, from 2 up to 16 seconds, and a recording that outgrew
        // its limit would fail the comparison below.
        const std::unique_ptr<Recording> recording = app->engine.platform.microphone->record(1, 8000);
        QTest::qWait(wait);
        heard = recording->takeSamples().size();
    }
    EXPECT_EQ(heard, 8000);
}

} // namespace
