#pragma once

#include "engine/camera.h"

#include <set>
#include <vector>

// Cameras that each deliver the picture that a test has put before them.
class TestCameras : public CameraDevices {
public:
    static QImage plainPicture(Qt::GlobalColor colour);

    int count() const override { return static_cast<int>(pictures.size()); }
    std::unique_ptr<Camera> open(int index, Wish wish) override;

    std::vector<QImage> pictures{plainPicture(Qt::darkCyan), plainPicture(Qt::darkYellow)};
    bool isAllowed = true;
    std::multiset<int> running;
};
