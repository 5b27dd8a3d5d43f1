/*
 * Records one channel of 16-bit sound from the default input and hands it over as floats. The
 * audio source signals when bytes are ready; collect() moves them into one buffer up to a limit,
 * and takeSamples() converts and empties that buffer. A recording that could not start has no
 * stream, and its methods then do nothing or return no samples.
 */
#include "engine/qt/qt_microphone.h"

#include "engine/log.h"

#include <QAudioSource>
#include <QMediaDevices>
#include <QPointer>
#include <QtEndian>

namespace {

class QtRecording : public Recording {
public:
    QtRecording(int seconds, int sampleRate) {
        const QAudioDevice device = QMediaDevices::defaultAudioInput();
        if (device.isNull() || sampleRate <= 0) return;

        // Every device takes 16-bit samples; not every one takes floats.
        QAudioFormat format;
        format.setSampleRate(sampleRate);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
        // The limit in bytes: 60 seconds at 48000 Hz with 2 bytes a frame come to 5,760,000.
        // Widening the seconds first keeps the product from being computed in int.
        mostBytes = qsizetype{seconds} * sampleRate * format.bytesPerFrame();

        source = std::make_unique<QAudioSource>(device, format);
        stream = source->start();
        if (stream)
            QObject::connect(stream, &QIODevice::readyRead, source.get(), [this] { collect(); });
        else
            qCWarning(engineLog) << "cannot open the microphone" << source->error();
    }

    void setPaused(bool paused) override {
        if (!stream) return;
        if (paused)
            source->suspend();
        else
            source->resume();
    }

    std::vector<float> takeSamples() override {
        // Fetches bytes that have arrived but not yet been signalled, so that the end of the
        // speech is not lost.
        collect();
        std::vector<float> samples(heard.size() / 2);
        for (size_t index = 0; index < samples.size(); ++index)
            samples[index] = static_cast<float>(qFromUnaligned<qint16>(heard.constData() + 2 * index)) / 32767;
        // The samples are already copied out, so the next call returns only what came later.
        heard.clear();
        return samples;
    }

private:
    void collect() {
        // readAll() drains the device even when the buffer is full; the surplus is cut off and
        // dropped.
        if (stream) heard += stream->readAll().left(mostBytes - heard.size());
    }

    qsizetype mostBytes = 0;
    QByteArray heard;
    QPointer<QIODevice> stream; // the source's own, which goes when the device fails
    // Declared last and so destroyed first, while the buffer and the stream pointer that collect()
    // uses still exist.
    std::unique_ptr<QAudioSource> source;
};

class QtMicrophone : public Microphone {
public:
    bool isPresent() const override { return !QMediaDevices::defaultAudioInput().isNull(); }

    // A sound server resamples to any rate and reports up to 384000 Hz, which would make a minute 46 MB.
    Rates rates() const override {
        const QAudioDevice device = QMediaDevices::defaultAudioInput();
        const int highest = std::min(device.preferredFormat().sampleRate(), 48000);
        // The lower bound is capped too, so that it never exceeds the upper: a device fixed at
        // 96000 Hz gives 48000 for both.
        return {std::min(device.minimumSampleRate(), highest), highest};
    }

    std::unique_ptr<Recording> record(int seconds, int sampleRate) override {
        return std::make_unique<QtRecording>(seconds, sampleRate);
    }
};

} // namespace

std::unique_ptr<Microphone> makeQtMicrophone() {
    return std::make_unique<QtMicrophone>();
}
