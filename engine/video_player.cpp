/*
 * Moves a playback through its states and hands its frames to the picture. The public calls change
 * the state at once, while update polls the playback and reports at most one event per frame.
 * runOrRest alone plays or pauses the playback, from the state and the engine's suspension.
 */
#include "engine/video_player.h"

#include "engine/log.h"

namespace {

void report(const std::function<void()> &event) {
    if (event) event();
}

} // namespace

VideoPlayer::VideoPlayer(Scene &home, Picture &screen) : Component(home), picture(screen) {}

void VideoPlayer::setAddress(const QString &value) {
    if (std::exchange(source, value) != value) release();
}

void VideoPlayer::setLooping(bool on) {
    isLooping = on;
    if (playback) playback->setLooping(on);
}

void VideoPlayer::play() {
    if (state == State::Starting || state == State::Playing) return;
    state = State::Starting;
    // A source that fails this test leaves `playback` empty, which update treats as Failed, so
    // onFailed follows on the next update.
    if (!playback && isWebAddress(source)) {
        playback = engine.platform.video->open(source);
        playback->setLooping(isLooping);
    }
    runOrRest();
}

void VideoPlayer::pause() {
    if (!playback) return;
    state = State::Paused;
    runOrRest();
}

void VideoPlayer::stop() {
    if (state == State::Stopped) return;
    release();
    // The state is already Stopped, so this flag is what carries onStopped to the next update.
    isStopUnreported = true;
}

void VideoPlayer::update(float /*dt*/) {
    if (std::exchange(isStopUnreported, false)) return report(onStopped);
    if (state == State::Stopped) return;

    switch (playback ? playback->status() : Playback::Status::Failed) {
    case Playback::Status::Loading: return;
    case Playback::Status::Showing:
        if (const QImage frame = playback->takeFrame(); !frame.isNull()) picture.setImage(frame);
        if (state != State::Starting) return;
        state = State::Playing;
        return report(onPlaying);
    // Released before the report, so that a handler may call play() and start afresh.
    case Playback::Status::Ended: release(); return report(onStopped);
    case Playback::Status::Failed:
        qCWarning(engineLog) << "Error: the video cannot be played:" << source;
        release();
        return report(onFailed);
    }
}

void VideoPlayer::focusChanged() {
    runOrRest();
}

void VideoPlayer::runOrRest() {
    if (!playback) return;
    // Suspension leaves `state` alone, so a video that was playing goes on afterwards and a paused
    // one stays paused.
    if (state == State::Paused || engine.isSuspended())
        playback->pause();
    else
        playback->play();
}

void VideoPlayer::release() {
    if (playback) picture.setImage({});
    playback.reset();
    state = State::Stopped;
}
