/*
 * Records from the microphone into a clip of float samples and turns a clip into a 16-bit WAV
 * file. Init has to come first, since it settles the frequency that StartRecording asks for. The
 * samples stay with the running recording until StopRecording takes them out and passes the clip
 * to OnFinish. Save works on whatever clip it is given, building the whole file in memory before
 * writing it.
 */
#include "activities/voice-answer/recorder.h"

#include "engine/files.h"

#include <QtEndian>

#include <cmath>

namespace AudioRecorder {
namespace {

constexpr int HEADER_SIZE = 44;
constexpr int bytesPerSample = 2;

// Calling an empty std::function would throw, so a handler that nobody set is skipped.
template <class Handler, class Argument> void notify(const Handler &handler, const Argument &argument) {
    if (handler) handler(argument);
}

template <class Number> void append(QByteArray &bytes, qint64 value) {
    const Number little = qToLittleEndian(static_cast<Number>(value));
    bytes.append(reinterpret_cast<const char *>(&little), sizeof little);
}

// NaN would pass through clamp, and converting it to an integer is undefined, so it becomes 0.
// Louder samples are cut off: 1.5 gives 32767, and -1 gives -32767.
qint16 toInteger(float sample) {
    return static_cast<qint16>(std::isnan(sample) ? 0 : std::clamp(sample, -1.0F, 1.0F) * 32767);
}

QByteArray toWav(const AudioClip &clip) {
    constexpr int formatBlockSize = 16;
    constexpr int uncompressed = 1;
    const qint64 dataSize = std::ssize(clip.samples) * bytesPerSample;
    const qint64 blockSize = qint64{clip.channels} * bytesPerSample;

    QByteArray wav = "RIFF";
    wav.reserve(HEADER_SIZE + dataSize);
    // The RIFF size leaves out the eight bytes of "RIFF" and of the size itself: 100 mono samples
    // make 200 bytes of data and a size of 236.
    append<quint32>(wav, HEADER_SIZE + dataSize - 8);
    wav += "WAVEfmt ";
    append<quint32>(wav, formatBlockSize);
    append<quint16>(wav, uncompressed);
    append<quint16>(wav, clip.channels);
    append<quint32>(wav, clip.frequency);
    append<quint32>(wav, blockSize * clip.frequency);
    append<quint16>(wav, blockSize);
    append<quint16>(wav, qint64{8} * bytesPerSample);
    wav += "data";
    append<quint32>(wav, dataSize);
    for (const float sample : clip.samples) append<qint16>(wav, toInteger(sample));
    return wav;
}

} // namespace

AudioClip TrimSilence(const AudioClip &clip, float threshold) {
    const auto isLoud = [threshold](float sample) { return std::abs(sample) > threshold; };
    const auto first = std::ranges::find_if(clip.samples, isLoud);
    // The backward search stops at `first`, so a silent clip gives an empty range. base() is one
    // past the last loud sample: with threshold 0, {0, 0.2, 0, 0.3, 0} becomes {0.2, 0, 0.3}.
    const auto end = std::find_if(clip.samples.rbegin(), std::make_reverse_iterator(first), isLoud).base();
    return {clip.channels, clip.frequency, {first, end}};
}

void Recorder::Init() {
    hasMicrophone = microphone.isPresent();
    if (!hasMicrophone) return notify(OnError, "Microphone not found.");
    const Microphone::Rates rates = microphone.rates();
    minFreq = rates.lowest;
    maxFreq = rates.highest;
    PrepareForRecording();
    notify(OnInit, true);
}

// Opening the device once wakes it, so that the start of the answer is not lost.
void Recorder::PrepareForRecording() {
    microphone.record(10, 4400).reset();
    // Zero for both limits names no usable rate, and StartRecording would otherwise ask for a
    // frequency of 0.
    if (minFreq == 0 && maxFreq == 0) maxFreq = 44100;
}

void Recorder::StartRecording(int lenInSec) {
    // The old recording is let go before the microphone is opened again.
    recording.reset();
    clip = {.frequency = maxFreq, .samples = {}};
    recording = microphone.record(lenInSec, maxFreq);
}

void Recorder::setPaused(bool paused) {
    if (recording) recording->setPaused(paused);
}

void Recorder::StopRecording() {
    // The exchange makes isRecording() false before OnFinish runs. Without a running recording,
    // OnFinish gets the last clip again.
    if (recording) clip.samples = std::exchange(recording, nullptr)->takeSamples();
    notify(OnFinish, clip);
}

bool Recorder::Save(const QString &filePath, const AudioClip &source) const {
    const auto fail = [this](const QString &description) {
        notify(OnError, "Error in saving file : " + description);
        return false;
    };
    // With a threshold of 0 only samples of exactly zero are trimmed, so faint noise at the ends
    // stays.
    const AudioClip trimmed = TrimSilence(source, 0);
    if (trimmed.samples.empty()) return fail("the recording is silent");
    if (!replaceFile(filePath, toWav(trimmed))) return fail("cannot write " + filePath);
    notify(OnSaved, filePath);
    return true;
}

} // namespace AudioRecorder
