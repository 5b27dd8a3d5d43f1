// The yardstick: a Qt Quick window with one word and one square, of the application's size.

#include "bench/measure.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>

int main(int argc, char **argv) {
    const QGuiApplication qt(argc, argv);
    QQmlEngine qml;
    QQmlComponent component(&qml);
    component.setData(R"(import QtQuick
        Window {
            property alias angle: square.rotation
            width: 1600; height: 900; visible: true
            Rectangle { id: square; anchors.centerIn: parent; width: 400; height: 400; color: "blue" }
            Text { text: "Bare"; font.pixelSize: 34 }
        })",
                      {});
    const std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow *>(component.create()));
    awaitFrame(*window);
    report("first-frame", now());
    // Measuring the start needs no more than the first frame.
    if (QCoreApplication::arguments().contains("start")) return 0;

    // Turning the square by 100 degrees a second gives every frame something new to draw. The
    // alias in the QML lets the angle be set on the window itself, without looking up the square.
    reportFrameIntervals(*window, [&](double time) { window->setProperty("angle", time / 10); });
    report("memory", residentMegabytes());
}
