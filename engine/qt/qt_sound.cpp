#include "engine/qt/qt_sound.h"

#include "engine/log.h"
#include "engine/mixer.h"

#include <QAudioDecoder>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <QThread>
#include <QTimer>

namespace {

using namespace std::chrono_literals;

QAudioFormat clipFormat() {
    QAudioFormat format;
    format.setSampleRate(Clip::sampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

class QtDecoding : public Decoding {
public:
    explicit QtDecoding(const QByteArray &compressed) {
        source.setData(compressed);
        source.open(QIODevice::ReadOnly);
        decoder.setAudioFormat(clipFormat()); // MP3 is "not negotiated" without it
        decoder.setSourceDevice(&source);

        const auto fail = [this] { result = result.value_or(QByteArray()); };
        QObject::connect(&decoder, &QAudioDecoder::bufferReady, &watchdog, [this] { takeBuffers(); });
        QObject::connect(&decoder, &QAudioDecoder::finished, &watchdog, [this] {
            takeBuffers();
            result = result.value_or(decoded);
        });
        QObject::connect(&decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), &watchdog, fail);
        // Some broken files make the decoder neither finish nor fail.
        QObject::connect(&watchdog, &QTimer::timeout, &watchdog, fail);
        watchdog.start(5s);
        decoder.start();
    }

    std::optional<QByteArray> samples() const override { return result; }

private:
    void takeBuffers() {
        while (decoder.bufferAvailable()) {
            const QAudioBuffer buffer = decoder.read();
            decoded.append(buffer.constData<char>(), buffer.byteCount());
        }
        watchdog.start();
    }

    QByteArray decoded;
    std::optional<QByteArray> result;
    QBuffer source;
    QAudioDecoder decoder;
    QTimer watchdog;
};

// Feeds the loudspeaker from a thread of its own: its buffer is short, so that a clip is heard at once, and a
// slow frame on the main thread would otherwise leave a gap in the speech.
class Loudspeaker : public QObject {
public:
    void open(const QAudioDevice &device) {
        sink = std::make_unique<QAudioSink>(device, clipFormat());
        sink->setBufferSize(clipFormat().bytesForDuration(std::chrono::microseconds(30ms).count()));
        stream = sink->start();
        timer = startTimer(3ms, Qt::PreciseTimer);
    }

    void close() {
        if (!sink) return;
        killTimer(timer);
        sink.reset();
    }

    void play(int channel, const Clip &clip, Repeat repeat) {
        if (sink && stream) mixer.play(channel, clip, repeat);
    }
    void stop(int channel) { mixer.stop(channel); }
    void setPaused(bool paused) { isPaused = paused; }

private:
    void timerEvent(QTimerEvent *) override {
        if (!stream || isPaused || sink->state() == QAudio::StoppedState) return;
        std::vector<qint16> samples(sink->bytesFree() / 2);
        if (samples.empty()) return;
        mixer.fill(samples);
        stream->write(reinterpret_cast<const char *>(samples.data()), std::ssize(samples) * 2);
    }

    Mixer mixer;
    std::unique_ptr<QAudioSink> sink;
    QIODevice *stream = nullptr;
    int timer = 0;
    bool isPaused = false;
};

class QtSound : public SoundDevice {
public:
    QtSound() {
        loudspeaker.moveToThread(&thread);
        thread.start(QThread::TimeCriticalPriority);
        // Reaching the sound server and loading the decoder take a moment the first time (seconds, on a new
        // device). That is better spent on the sign-in screen than in a game.
        warmUp.setSingleShot(true);
        warmUp.callOnTimeout([] {
            QMediaDevices::defaultAudioOutput();
            const QAudioDecoder decoder;
        });
        warmUp.start(500ms);
    }

    ~QtSound() override {
        post([this] {
            loudspeaker.close();
            thread.quit();
        });
        thread.wait();
    }

    int openChannel() override {
        if (openChannels++ == 0) {
            const QAudioDevice device = QMediaDevices::defaultAudioOutput();
            if (device.isNull())
                qCInfo(engineLog) << "no sound device; playing on in silence";
            else
                post([this, device] { loudspeaker.open(device); });
        }
        return ++lastChannel;
    }

    void closeChannel(int channel) override {
        stop(channel);
        if (--openChannels == 0) post([this] { loudspeaker.close(); });
    }

    void play(int channel, const Clip &clip, Repeat repeat) override {
        post([=, this] { loudspeaker.play(channel, clip, repeat); });
    }
    void stop(int channel) override {
        post([=, this] { loudspeaker.stop(channel); });
    }
    void setPaused(bool paused) override {
        post([=, this] { loudspeaker.setPaused(paused); });
    }

    std::unique_ptr<Decoding> decode(const QByteArray &compressed) override {
        return std::make_unique<QtDecoding>(compressed);
    }

private:
    template <class Work> void post(Work work) { QMetaObject::invokeMethod(&loudspeaker, std::move(work)); }

    QTimer warmUp;
    QThread thread;
    Loudspeaker loudspeaker;
    int openChannels = 0;
    int lastChannel = 0;
};

} // namespace

std::unique_ptr<SoundDevice> makeQtSound() {
    // GStreamer would decode MP3 with libav, whose libraries alone take 35 MB of memory.
    if (!qEnvironmentVariableIsSet("GST_PLUGIN_FEATURE_RANK"))
        qputenv("GST_PLUGIN_FEATURE_RANK", "mpg123audiodec:MAX");
    return std::make_unique<QtSound>();
}
