/*
 * Opens cameras that read the shared TestCameras at each call, so a new picture or a withdrawn
 * permission reaches a camera that is already open.
 */
#include "tests/support/test_camera.h"

namespace {

class TestCamera : public Camera {
public:
    TestCamera(TestCameras &all, int own) : cameras(all), index(own) { cameras.running.insert(index); }
    // Extracting by key removes one entry; erase(index) would remove those of other open cameras
    // with the same index.
    ~TestCamera() override { cameras.running.extract(index); }

    QImage frame() override { return hasFailed() ? QImage() : cameras.pictures[index]; }
    // Also keeps frame() from indexing past the end when a test has shortened `pictures`.
    bool hasFailed() const override { return !cameras.isAllowed || index >= cameras.count(); }

private:
    TestCameras &cameras;
    int index;
};

} // namespace

QImage TestCameras::plainPicture(Qt::GlobalColor colour) {
    QImage picture(640, 480, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

std::unique_ptr<Camera> TestCameras::open(int index, Wish /*wish*/) {
    return index < count() ? std::make_unique<TestCamera>(*this, index) : nullptr;
}
