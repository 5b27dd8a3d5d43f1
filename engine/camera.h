#pragma once

// The device's cameras.

#include <QImage>

#include <memory>

// A camera that is running. Dropping it switches it off.
class Camera {
public:
    virtual ~Camera() = default;
    // The latest picture, in the size that the camera delivers; null until there is one.
    virtual QImage frame() = 0;
    // It may not be used, could not be started, or has gone.
    virtual bool hasFailed() const = 0;
};

class CameraDevices {
public:
    // The camera takes the mode that comes nearest to it.
    struct Wish {
        QSize size;
        int framesPerSecond;
    };

    virtual ~CameraDevices() = default;
    virtual int count() const = 0;
    // Nothing if there is no such camera.
    virtual std::unique_ptr<Camera> open(int index, Wish wish) = 0;
};
