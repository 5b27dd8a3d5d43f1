#pragma once

#include "engine/video.h"

#include <QStringList>

// Fetches nothing. Every video shows one plain frame at once and goes on until a test ends it:
//
//     video->current->reached = Playback::Status::Ended;
class TestVideo : public VideoDevice {
public:
    struct Run : Playback {
        explicit Run(TestVideo &owner);
        ~Run() override;
        Q_DISABLE_COPY_MOVE(Run)

        void play() override { isRunning = true; }
        void pause() override { isRunning = false; }
        void setLooping(bool on) override { isLooping = on; }
        Status status() const override { return reached; }
        QImage takeFrame() override { return std::exchange(frame, {}); }

        TestVideo &device;
        Status reached;
        QImage frame{640, 360, QImage::Format_RGB32};
        bool isRunning = false;
        bool isLooping = false;
    };

    std::unique_ptr<Playback> open(const QString &address) override;
    bool isPlaying() const { return current && current->isRunning; }

    Playback::Status opensAs = Playback::Status::Showing;
    QStringList opened;
    Run *current = nullptr; // null while no video is open
};
