#include "app/application.h"
#include "app/command_line.h"
#include "engine/frame_loop.h"
#include "engine/qt/qt_platform.h"
#include "ui/app_window.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QStandardPaths>

#include <iostream>

namespace {

// Without a window, so that --help and a bad setting are answered where there is no display.
std::variant<Settings, Farewell> startingSettings(int argc, char **argv) {
    const QCoreApplication console(argc, argv);
    return readSettings(QCoreApplication::arguments(),
                        QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "/cogtrain.ini");
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication::setApplicationName("cogtrain");
    const std::variant<Settings, Farewell> settings = startingSettings(argc, argv);
    if (const auto *farewell = std::get_if<Farewell>(&settings)) {
        (farewell->exitCode == 0 ? std::cout : std::cerr) << farewell->message.toStdString() << '\n';
        return farewell->exitCode;
    }

    const QGuiApplication qt(argc, argv);
    QCoreApplication::setApplicationName("cogtrain");
    Application application(makeQtPlatform(), *std::get_if<Settings>(&settings));
    const AppWindow window(application.engine);
    const FrameLoop frames(application.engine);
    window.window().show();
    window.window().requestActivate();
    return QGuiApplication::exec();
}
