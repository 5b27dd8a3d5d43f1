#pragma once

// Sound: clips, the device that plays them, and the source through which a scene does.

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

class QFile;

// Mono 16-bit samples. Copies share them. An empty clip has no length and plays nothing.
struct Clip {
    static constexpr int sampleRate = 24000;

    // Maps a WAV file made by tools/make-clips, so that it costs no memory until it is played.
    static Clip fromFile(const QString &path, const QString &name);

    qsizetype sampleCount() const { return samples.size() / 2; }
    float length() const { return static_cast<float>(sampleCount()) / sampleRate; }
    bool isEmpty() const { return samples.isEmpty(); }

    QString name;
    QByteArray samples;
    std::shared_ptr<QFile> mapping = nullptr;
};

// Compressed sound on its way to samples. Dropping it ends the work.
class Decoding {
public:
    virtual ~Decoding() = default;
    // Nothing until the work has ended; no samples if the sound could not be read.
    virtual std::optional<QByteArray> samples() const = 0;
};

enum class Repeat { Once, Loop };

class SoundDevice {
public:
    virtual ~SoundDevice() = default;

    // A channel plays any number of clips at once. The loudspeaker is held open while a channel exists.
    virtual int openChannel() = 0;
    virtual void closeChannel(int channel) = 0;
    virtual void play(int channel, const Clip &clip, Repeat repeat) = 0;
    virtual void stop(int channel) = 0;
    virtual void setPaused(bool paused) = 0;

    virtual std::unique_ptr<Decoding> decode(const QByteArray &compressed) = 0;
};

// What it plays ends with it.
class AudioSource {
public:
    explicit AudioSource(SoundDevice &output) : device(output), channel(output.openChannel()) {}
    ~AudioSource() { device.closeChannel(channel); }
    Q_DISABLE_COPY_MOVE(AudioSource)

    void playOneShot(const Clip &clip) { play(clip, Repeat::Once); }
    void playLoop(const Clip &clip) { play(clip, Repeat::Loop); }
    void stop() { device.stop(channel); }

private:
    void play(const Clip &clip, Repeat repeat) {
        if (!clip.isEmpty()) device.play(channel, clip, repeat);
    }

    SoundDevice &device;
    int channel;
};
