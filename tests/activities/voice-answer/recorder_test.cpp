/*
 * Checks the recorder from microphone samples to the bytes of the saved WAV file. The fixture
 * feeds a fake microphone, runs the recorder through Init, StartRecording, StopRecording and Save
 * in that order, and collects the reported errors across calls. The last test hands such a file,
 * and damaged copies of it, to the practice server's own check, so that writer and checker agree
 * on the format.
 */
#include "activities/voice-answer/recorder.h"
#include "engine/files.h"
#include "tests/support/matchers.h"
#include "tests/support/test_microphone.h"

#include <QTemporaryDir>

using namespace testing;

namespace {

class WavRecorder : public Test {
public:
    bool recordAndSave(std::vector<float> voice) {
        microphone.voice = std::move(voice);
        recorder.OnError = [this](const QString &error) { errors << error; };
        recorder.Init();
        recorder.StartRecording(60);
        recorder.StopRecording();
        return recorder.Save(path, recorder.Clip());
    }

    // Declared before the recorder, which is constructed with it.
    TestMicrophone microphone;
    AudioRecorder::Recorder recorder{microphone};
    QTemporaryDir folder;
    // The folder "new" does not exist yet, so saving has to create it.
    QString path = folder.filePath("new/fileRecord.wav");
    QStringList errors;
};

TEST_F(WavRecorder, TheFileIsTrimmedTruncatedAndClamped) {
    microphone.supported = {0, 0};
    // Two leading zeros and one trailing zero go, which leaves nine samples or 18 bytes. 0.5
    // becomes 16383, cut and not rounded up; 7 and -7 are written like 1 and -1, and NAN as zero.
    // 1e-6 also ends up as zero but is not silence to the trimming, so it stays.
    ASSERT_TRUE(recordAndSave({0, 0, 1, -1, 0, 0.5F, -0.5F, 7, -7, NAN, 1e-6F, 0}));
    EXPECT_EQ(readFile(path), "RIFF" + QByteArray::fromHex("36000000") + "WAVEfmt " +
                                  QByteArray::fromHex("10000000 0100 0100 44ac0000 88580100 0200 1000") + "data" +
                                  QByteArray::fromHex("12000000 ff7f 0180 0000 ff3f 01c0 ff7f 0180 0000 0000"));
}

TEST_F(WavRecorder, AFailureIsReportedAndLeavesTheFileAlone) {
    ASSERT_TRUE(recordAndSave({0, 0.5F, 0}));
    EXPECT_FALSE(recordAndSave({0, 0, 0}));
    microphone.isPluggedIn = false;
    EXPECT_FALSE(recordAndSave({1, 1}));
    // The one sample of the first recording is still there after a silent take and one without a
    // microphone.
    EXPECT_EQ(readFile(path).mid(44), QByteArray::fromHex("ff3f"));

    microphone.isPluggedIn = true;
    // The parent of the new path is now a regular file, so no folder can be made there.
    path += "/below-a-file.wav";
    EXPECT_FALSE(recordAndSave({1}));
    const auto notSaved = HasText("Error in saving file : ");
    // Three failures give four messages, since a missing microphone is reported once by itself and
    // once more by the save.
    EXPECT_THAT(errors, ElementsAre(notSaved, "Microphone not found.", notSaved, notSaved));
}

TEST_F(WavRecorder, ThePracticeServerTakesOnlyAWholeFile) {
    ASSERT_TRUE(recordAndSave({1, 1}));
    const auto game = std::ranges::find(practice::allGames(), QStringList{"voice-answer"}, &practice::Game::codes);
    const QByteArray wav = readFile(path);
    // Two samples make a file of 48 bytes. The copies lack the last sample, lack both, or carry
    // another tag of the same length, and each must be refused.
    for (const QByteArray &upload : {wav, wav.chopped(2), wav.left(44), QByteArray(wav).replace("WAVE", "AVI ")}) {
        practice::Received result;
        result.form.push_back({"record", upload, {}, {}});
        EXPECT_EQ(game->faultOfResult(result).isEmpty(), upload == wav);
    }
}

} // namespace
