/*
 * Puts together the Qt implementations of the devices and the folders that the engine works with.
 * It needs an application object, and its names must be set beforehand, because the standard paths
 * are derived from them. The caller owns all devices through the returned structure.
 */
#include "engine/qt/qt_platform.h"

#include "engine/qt/qt_camera.h"
#include "engine/qt/qt_microphone.h"
#include "engine/qt/qt_sound.h"
#include "engine/qt/qt_video.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QNetworkInformation>
#include <QStandardPaths>
#include <QUrl>

namespace {

class QtSystem : public System {
public:
    // Without a back end the state is unknown, which counts as reachable.
    bool isNetworkReachable() const override {
        // Loaded at the first question and not tried again, even if it fails.
        if (!hasLooked) QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
        hasLooked = true;
        const QNetworkInformation *network = QNetworkInformation::instance();
        // Only a definite disconnection counts as unreachable; a state that is unknown or limited
        // to the local network passes.
        return !network || network->reachability() != QNetworkInformation::Reachability::Disconnected;
    }

    void openAddress(const QString &address) override { QDesktopServices::openUrl(QUrl(address)); }

private:
    mutable bool hasLooked = false;
};

} // namespace

Platform makeQtPlatform() {
    Platform platform;
    platform.preferencesFile =
        QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "/preferences.json";
    platform.dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    platform.clipFolder = QCoreApplication::applicationDirPath() + "/clips";
    platform.cameras = makeQtCameras();
    // A fresh seed from the system's generator for each platform made.
    platform.random = std::make_unique<SeededRandom>(QRandomGenerator::system()->generate());
    platform.system = std::make_unique<QtSystem>();
    platform.sound = makeQtSound();
    platform.video = makeQtVideo();
    platform.microphone = makeQtMicrophone();
    return platform;
}
