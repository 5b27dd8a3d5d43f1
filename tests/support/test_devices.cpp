/*
 * Replaces chance and sound for tests: scripted numbers come before seeded ones, and clips are
 * noted instead of heard.
 */
#include "tests/support/test_devices.h"

namespace {

class FinishedDecoding : public Decoding {
public:
    explicit FinishedDecoding(QByteArray decoded) : result(std::move(decoded)) {}
    std::optional<QByteArray> samples() const override { return result; }

private:
    QByteArray result;
};

} // namespace

int TestRandom::range(int from, int to) {
    if (script.empty()) return SeededRandom::range(from, to);
    // Returned as it stands, even outside from..to, and without advancing the seeded sequence.
    const int scripted = script.front();
    script.pop_front();
    return scripted;
}

int TestSound::openChannel() {
    // Channels count from 1, and a closed one's number is not given out again.
    openChannels.insert(++lastChannel);
    return lastChannel;
}

void TestSound::play(int /*channel*/, const Clip &clip, Repeat repeat) {
    played.push_back({clip.name, now, clip.length(), repeat});
}

std::unique_ptr<Decoding> TestSound::decode(const QByteArray &compressed) {
    constexpr int bytesPerSecond = 48000 / 8;
    // At 6000 bytes a second, 12000 bytes give 2 * Clip::sampleRate samples, or two seconds. Data
    // that does not start with 0xFF gives none.
    const qsizetype samples =
        compressed.startsWith('\xFF') ? compressed.size() * Clip::sampleRate / bytesPerSecond : 0;
    return std::make_unique<FinishedDecoding>(QByteArray(2 * samples, 0));
}

QStringList TestSound::names() const {
    QStringList list;
    for (const Played &clip : played) list << clip.name;
    return list;
}
