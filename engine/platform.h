#pragma once

// The outside world, behind one narrow interface each: implemented on Qt in engine/qt/ and for tests in
// tests/support/.

#include "engine/camera.h"
#include "engine/microphone.h"
#include "engine/random.h"
#include "engine/sound.h"
#include "engine/video.h"

#include <QString>

#include <memory>

class System {
public:
    virtual ~System() = default;
    // False only when the device knows that it has no network.
    virtual bool isNetworkReachable() const = 0;
    // Hands an address to the system's handler. Callers go through Engine::openAddress, which checks it.
    virtual void openAddress(const QString &address) = 0;
};

struct Platform {
    QString preferencesFile;
    QString dataFolder;
    QString clipFolder;
    std::unique_ptr<CameraDevices> cameras;
    std::unique_ptr<Random> random;
    std::unique_ptr<System> system;
    std::unique_ptr<SoundDevice> sound;
    std::unique_ptr<VideoDevice> video;
    std::unique_ptr<Microphone> microphone;
};
