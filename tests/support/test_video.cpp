/*
 * Opens playbacks that a test steers through `current`.
 */
#include "tests/support/test_video.h"

#include <QColor>

TestVideo::Run::Run(TestVideo &owner) : device(owner), reached(owner.opensAs) {
    frame.fill(QColor(70, 130, 180));
    device.current = this;
}

TestVideo::Run::~Run() {
    // A newer run may have taken over, and must stay current.
    if (device.current == this) device.current = nullptr;
}

std::unique_ptr<Playback> TestVideo::open(const QString &address) {
    opened << address;
    return std::make_unique<Run>(*this);
}
