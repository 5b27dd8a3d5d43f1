#include "activities/photo-task/camera_controller.h"

#include "engine/files.h"

#include <QBuffer>
#include <QFile>

namespace photo_task {
namespace {

constexpr CameraDevices::Wish wantedMode{.size = {400, 300}, .framesPerSecond = 12};
constexpr auto snapshotFile = "Assets0.png";

constexpr auto spCapture = "activities/photo-task/camera";
constexpr auto spAgainCapture = "games/cycle/again";
constexpr Phrase takePhoto{.en = u"Take photo", .tr = u"Fotoğraf çek", .zh = u"拍照"};
constexpr Phrase takeAgain{.en = u"Take again", .tr = u"Yeniden çek", .zh = u"重拍"};
constexpr Phrase noCamera{.en = u"No camera can be used.\nPlease ask your trainer to sign in.",
                          .tr = u"Kamera kullanılamıyor.\nLütfen eğitmeninden giriş yapmasını iste.",
                          .zh = u"无法使用相机。\n请让教练登录。"};

} // namespace

CameraController::CameraController(Scene &home, Shell &app, SceneObject &parent, QImage &photo)
    : ShellComponent(home, app), spCaptureImage(photo), camreraCapture(parent, "camreraCapture") {}

void CameraController::start() {
    btnCapture.onTap(this, &CameraController::TakeSnapshot);
    btnSwitch.onTap(this, &CameraController::actionSwitch);
    btnSwitch.setVisible(engine.platform.cameras->count() > 1);
    txtNoCamera.setText(say(noCamera));
    startCamera(0);
}

void CameraController::update(float /*dt*/) {
    if (camreraCapture.isShown()) refresh();
}

// The last camera is switched off first, since a device may not run two at once.
void CameraController::startCamera(int index) {
    cameraIndex = index;
    mCamera.reset();
    mCamera = engine.platform.cameras->open(index, wantedMode);
    showLivePicture();
}

void CameraController::actionSwitch() {
    startCamera(cameraIndex == 0 ? 1 : 0);
}

void CameraController::showLivePicture() {
    isCapture = false;
    refresh();
}

void CameraController::TakeSnapshot() {
    if (isCapture) return showLivePicture();

    isCapture = true;
    spCaptureImage = planeCamera.image();
    ImageCapture.setImage(spCaptureImage);
    refresh();
    qCDebug(gameLog) << engine.dataFile(snapshotFile);
    replaceFile(engine.dataFile(snapshotFile), encodePng(spCaptureImage));
}

void CameraController::refresh() {
    const bool works = mCamera && !mCamera->hasFailed();
    if (!isCapture) {
        const QImage live = works ? mCamera->frame() : QImage();
        if (live.cacheKey() != planeCamera.image().cacheKey()) planeCamera.setImage(live);
    }
    planeCamera.setVisible(!isCapture);
    ImageCapture.setVisible(isCapture);
    txtNoCamera.setVisible(!isCapture && !works);
    btnCapture.setPicture(isCapture ? spAgainCapture : spCapture);
    btnCapture.setText(say(isCapture ? takeAgain : takePhoto));
    btnCapture.setInteractable(isCapture || !planeCamera.image().isNull());
}

void CameraController::DeleteFile() const {
    QFile::remove(engine.dataFile(snapshotFile));
}

QByteArray encodePng(const QImage &image) {
    QBuffer encoded;
    image.save(&encoded, "PNG");
    return encoded.data();
}

} // namespace photo_task
