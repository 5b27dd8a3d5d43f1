/*
 * Opens a camera by its index and hands out its latest picture on request. The chosen format is
 * the one closest to the wish. Arriving frames only replace one another in a single slot, and
 * frame() converts whatever lies there, so frames that nobody asks for cost no conversion.
 */
#include "engine/qt/qt_camera.h"

#include "engine/log.h"

#include <QCamera>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QVideoSink>

namespace {

QCameraFormat nearestFormat(const QCameraDevice &device, CameraDevices::Wish wish) {
    const QList<QCameraFormat> formats = device.videoFormats();
    // Pairs compare by size first, and the frame rate only breaks ties. For a wish of 640x480,
    // 800x600 is 160 + 120 = 280 away and 640x360 is 120 away, so the latter wins.
    const auto distance = [wish](const QCameraFormat &format) {
        const QSize gap = format.resolution() - wish.size;
        return std::pair(qAbs(gap.width()) + qAbs(gap.height()),
                         qAbs(format.maxFrameRate() - static_cast<float>(wish.framesPerSecond)));
    };
    // Taking the minimum of an empty list is undefined, hence the default format for a device that
    // lists none.
    return formats.isEmpty() ? QCameraFormat() : std::ranges::min(formats, {}, distance);
}

class QtCamera : public Camera {
public:
    QtCamera(const QCameraDevice &device, CameraDevices::Wish wish) : camera(device) {
        QObject::connect(&sink, &QVideoSink::videoFrameChanged, &sink,
                         [this](const QVideoFrame &arrived) { unconverted = arrived; });
        QObject::connect(&camera, &QCamera::errorOccurred, &camera, [](QCamera::Error, const QString &why) {
            qCWarning(engineLog) << "the camera failed:" << why;
        });
        session.setCamera(&camera);
        session.setVideoSink(&sink);
        camera.setCameraFormat(nearestFormat(device, wish));
        camera.start();
    }
    ~QtCamera() override { camera.stop(); }

    // Only the frames that are asked for are converted.
    QImage frame() override {
        // The exchange empties the slot, so a second call before the next frame returns the same
        // image without converting again. Before the first frame the image is null.
        if (unconverted.isValid()) latest = std::exchange(unconverted, {}).toImage();
        return latest;
    }

    bool hasFailed() const override { return camera.error() != QCamera::NoError || !camera.isAvailable(); }

private:
    // Declared before the sink, whose handler writes to it, so that it outlives the sink.
    QVideoFrame unconverted;
    QImage latest;
    QVideoSink sink;
    QCamera camera;
    QMediaCaptureSession session;
};

class QtCameras : public CameraDevices {
public:
    int count() const override { return static_cast<int>(QMediaDevices::videoInputs().size()); }

    std::unique_ptr<Camera> open(int index, Wish wish) override {
        // An index out of range yields a null device, and the caller then gets no camera.
        const QCameraDevice device = QMediaDevices::videoInputs().value(index);
        return device.isNull() ? nullptr : std::make_unique<QtCamera>(device, wish);
    }
};

} // namespace

std::unique_ptr<CameraDevices> makeQtCameras() {
    return std::make_unique<QtCameras>();
}
