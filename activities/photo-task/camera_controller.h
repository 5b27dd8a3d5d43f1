#pragma once

#include "engine/objects.h"
#include "shell/shell.h"

namespace photo_task {

// The live picture of the camera, and the button that takes a photo or goes back to the live picture. The camera
// runs for as long as the scene does.
class CameraController : public ShellComponent {
public:
    // A snapshot goes into `photo`, and stays there until the next one or until its owner clears it.
    CameraController(Scene &home, Shell &app, SceneObject &parent, QImage &photo);

    void showLivePicture();
    // Removes the file of the last snapshot.
    void DeleteFile() const;

private:
    void start() override;
    void update(float dt) override;

    void startCamera(int index);
    void TakeSnapshot();
    void actionSwitch();
    void refresh();

    QImage &spCaptureImage;
    std::unique_ptr<Camera> mCamera;
    int cameraIndex = 0;
    bool isCapture = false; // a snapshot is shown in place of the live picture

    SceneObject camreraCapture;
    Picture planeCamera{camreraCapture, "planeCamera"};
    Picture ImageCapture{camreraCapture, "ImageCapture"};
    Text txtNoCamera{camreraCapture, "txtNoCamera"};
    Button btnCapture{camreraCapture, "btnCapture"};
    Button btnSwitch{camreraCapture, "btnSwitch"};
};

QByteArray encodePng(const QImage &image);

} // namespace photo_task
