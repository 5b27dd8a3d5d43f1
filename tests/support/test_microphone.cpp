/*
 * Hands each recording the test's voice, cut to the room that its seconds and sample rate allow.
 */
#include "tests/support/test_microphone.h"

#include <algorithm>

namespace {

class TestRecording : public Recording {
public:
    TestRecording(TestMicrophone &device, int mostSamples) : microphone(device), room(mostSamples) {
        // The destructor counts down again, so the number is that of recordings still alive.
        ++microphone.openRecordings;
    }
    ~TestRecording() override { --microphone.openRecordings; }

    void setPaused(bool paused) override { microphone.isPaused = paused; }

    std::vector<float> takeSamples() override {
        std::vector<float> heard = microphone.voice;
        // A voice shorter than the room is not padded, and an unplugged microphone gives no
        // samples.
        heard.resize(microphone.isPluggedIn ? std::min(heard.size(), room) : 0);
        return heard;
    }

private:
    TestMicrophone &microphone;
    size_t room;
};

} // namespace

std::unique_ptr<Recording> TestMicrophone::record(int seconds, int sampleRate) {
    // Two seconds at 8000 samples a second make room for 16000.
    return std::make_unique<TestRecording>(*this, seconds * sampleRate);
}
