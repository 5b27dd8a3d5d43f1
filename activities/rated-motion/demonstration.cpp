/*
 * Shows an exercise as a picture or as a looping video, with a placeholder standing in until the
 * player reports that it is playing. Button taps act on the player, and the player's three
 * callbacks then set what is visible. `repeats` tells a video that ran out, which starts again,
 * from one that was cleared.
 */
#include "activities/rated-motion/demonstration.h"

#include "engine/log.h"

namespace rated_motion {
namespace {

constexpr auto spImgDefault = "activities/rated-motion/placeholder";

} // namespace

Demonstration::Demonstration(Scene &home) : Component(home) {
    btnPlay.onTap(this, &Demonstration::actionPlay);
    btnPause.onTap(this, &Demonstration::actionPause);
    btnReplay.onTap(this, &Demonstration::actionReplay);
    mediaPlayer.onPlaying = [this] { OnPlayerPlaying(); };
    mediaPlayer.onStopped = [this] { onPlayerstop(); };
    mediaPlayer.onFailed = [this] { onPlayerFailed(); };
    txtNoVideo.setText("The video could not be played.");
}

// The address is taken by value, so that the coroutine owns it across the co_await.
Routine Demonstration::LoadImage(QString url) {
    qCDebug(gameLog) << url;
    const QImage picture = co_await engine.fetchImage(url);
    // A null picture leaves the placeholder as it was.
    if (!picture.isNull()) imgVideoDefault.setImage(picture);
}

void Demonstration::playVideo(const QString &url) {
    repeats = true;
    mediaPlayer.setAddress(url);
    playFromStart();
}

void Demonstration::clear() {
    // onPlayerstop() starts the video again while this is set, so it has to be false before the
    // player is stopped.
    repeats = false;
    stop(download);
    mediaPlayer.stop();
    showPlaceholder();
}

void Demonstration::showPlaceholder() {
    imgVideoDefault.setPicture(spImgDefault);
    imgVideoDefault.show();
    txtNoVideo.hide();
    panelLoading.hide();
    panelBtnPlayer.hide();
}

void Demonstration::playFromStart() {
    showPlaceholder();
    panelLoading.show();
    mediaPlayer.play();
}

void Demonstration::offer(const Button &playOrPause) {
    panelBtnPlayer.show();
    // Compares addresses, so `playOrPause` has to be one of these two members.
    for (Button *button : {&btnPlay, &btnPause}) button->setVisible(button == &playOrPause);
}

void Demonstration::actionPlay() {
    // After a failure the video starts over, with the loading panel; after a pause it goes on from
    // where it was.
    if (txtNoVideo.isVisible()) return playFromStart();
    offer(btnPause);
    mediaPlayer.play();
}

void Demonstration::actionPause() {
    offer(btnPlay);
    mediaPlayer.pause();
}

void Demonstration::actionReplay() {
    mediaPlayer.stop();
    playFromStart();
}

void Demonstration::OnPlayerPlaying() {
    qCDebug(gameLog) << "playing";
    imgVideoDefault.hide();
    panelLoading.hide();
    offer(btnPause);
}

void Demonstration::onPlayerstop() {
    qCDebug(gameLog) << "stopping";
    if (repeats) playFromStart();
}

// Only a press tries it again.
void Demonstration::onPlayerFailed() {
    showPlaceholder();
    txtNoVideo.show();
    // Has to follow showPlaceholder(), which hides the panel that the button is in.
    offer(btnPlay);
}

} // namespace rated_motion
