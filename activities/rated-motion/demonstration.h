#pragma once

#include "engine/video_player.h"
#include "shell/small_components.h"

namespace rated_motion {

// Shows how an exercise goes: a picture, or a video with its controls, which repeats until it is cleared.
class Demonstration : public Component {
public:
    explicit Demonstration(Scene &home);

    void showImage(const QString &url) { download = run(LoadImage(url)); }
    void playVideo(const QString &url);
    // Goes back to the placeholder.
    void clear();

private:
    Routine LoadImage(QString url);
    void showPlaceholder();
    void playFromStart();
    void offer(const Button &playOrPause);

    void actionPlay();
    void actionPause();
    void actionReplay();
    void OnPlayerPlaying();
    void onPlayerstop();
    void onPlayerFailed();

    bool repeats = false;
    RoutineId download = RoutineId::None;

    Picture screen{scene, "mediaPlayer"};
    VideoPlayer mediaPlayer{scene, screen};
    Picture imgVideoDefault{scene, "imgVideoDefault"};
    Text txtNoVideo{imgVideoDefault, "txtNoVideo"};
    SceneObject panelLoading{scene, "panelLoading"};
    RotationLoading spinner{scene, panelLoading, "imgLoadingVideo"};
    SceneObject panelBtnPlayer{scene, "panelBtnPlayer"};
    Button btnPlay{panelBtnPlayer, "btnPlay"};
    Button btnPause{panelBtnPlayer, "btnPause"};
    Button btnReplay{panelBtnPlayer, "btnReplay"};
};

} // namespace rated_motion
