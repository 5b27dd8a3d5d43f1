#pragma once

// The device that plays video. Scenes use it through VideoPlayer.

#include <QImage>
#include <QString>

#include <memory>

// One run of one video. It opens paused, and dropping it ends picture, sound and download.
class Playback {
public:
    // Showing: the first frame has come, whether or not it has been paused since.
    enum class Status { Loading, Showing, Ended, Failed };

    virtual ~Playback() = default;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void setLooping(bool on) = 0;
    virtual Status status() const = 0;
    // The newest frame; a null image if none has come since the last call.
    virtual QImage takeFrame() = 0;
};

class VideoDevice {
public:
    virtual ~VideoDevice() = default;
    virtual std::unique_ptr<Playback> open(const QString &address) = 0;
};
