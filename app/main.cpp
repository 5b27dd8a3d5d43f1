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

QStringList argumentsOf(int argc, char **argv) {
    QStringList arguments;
    for (int index = 0; index < argc; ++index) arguments << QString::fromLocal8Bit(argv[index]);
    return arguments;
}

} // namespace

// The settings are read before any application object exists, so that --help and a bad setting are answered where
// there is no display. There is only ever one application object: destroying one would also remove what Qt Quick
// installed when it was loaded, such as the accessibility of its windows.
int main(int argc, char **argv) {
    QCoreApplication::setApplicationName("cogtrain");
    const std::variant<Settings, Farewell> settings =
        readSettings(argumentsOf(argc, argv),
                     QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "/cogtrain.ini");
    if (const auto *farewell = std::get_if<Farewell>(&settings)) {
        (farewell->exitCode == 0 ? std::cout : std::cerr) << farewell->message.toStdString() << '\n';
        return farewell->exitCode;
    }

    const QGuiApplication qt(argc, argv);
    Application application(makeQtPlatform(), *std::get_if<Settings>(&settings));
    const AppWindow window(application.engine);
    const FrameLoop frames(application.engine);
    window.window().show();
    window.window().requestActivate();
    return QGuiApplication::exec();
}
