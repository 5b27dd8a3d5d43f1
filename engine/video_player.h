#pragma once

#include "engine/component.h"
#include "engine/objects.h"
#include "engine/video.h"

// Plays a video from an http or https address into a picture, which it empties when the video stops or fails.
// The video rests while the application is suspended and ends with the scene.
class VideoPlayer : public Component {
public:
    VideoPlayer(Scene &home, Picture &screen);

    // Another address drops what is playing, without an event.
    void setAddress(const QString &value);
    const QString &address() const { return source; }
    void setLooping(bool on);

    // Goes on after a pause, starts from the beginning after a stop, an end or a failure, and else does nothing.
    void play();
    void pause();
    void stop();

    // The events come from the frame loop, never from inside one of the calls above.
    std::function<void()> onPlaying; // frames have begun to come, also after a pause
    std::function<void()> onStopped; // it was stopped, or reached its end without looping
    std::function<void()> onFailed;  // it could not be played or broke off; onStopped does not follow

private:
    enum class State { Stopped, Starting, Playing, Paused };

    void update(float dt) override;
    void focusChanged() override;
    void runOrRest();
    void release();

    Picture &picture;
    QString source;
    std::unique_ptr<Playback> playback;
    State state = State::Stopped;
    bool isLooping = false;
    bool isStopUnreported = false;
};
