#include "tests/support/told_events.h"

#include <QGuiApplication>
#include <QStandardPaths>

#include <gmock/gmock.h>

int main(int argc, char **argv) {
    testing::InitGoogleMock(&argc, argv);
    // Only tools/with-display gives tests a display; they never open a window on the desktop.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    const QGuiApplication qt(argc, argv);
    ToldEvents::install();
    return RUN_ALL_TESTS();
}
