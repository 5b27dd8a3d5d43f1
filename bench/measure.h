#pragma once

// What the two measuring programs share. Each prints lines of "name value", which bench/run collects.

#include <QEventLoop>
#include <QFile>
#include <QQuickWindow>
#include <QTimer>

#include <chrono>
#include <iostream>

// Milliseconds on the monotonic clock, which bench/run reads too.
inline double now() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

inline void report(const char *name, double value) {
    std::cout << name << ' ' << std::fixed << value << '\n';
}

inline void runFor(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

inline void awaitFrame(QQuickWindow &window) {
    QEventLoop loop;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
    window.update();
    loop.exec();
}

inline double residentMegabytes() {
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    const QByteArray text = status.readAll();
    return text.mid(text.indexOf("VmRSS:") + 6).trimmed().split(' ').first().toDouble() / 1024;
}

// Redraws the window without a pause for a while, calling `change` with the time before each frame.
template <class Change> void reportFrameIntervals(QQuickWindow &window, Change change) {
    const double began = now();
    for (double last = began; last - began < 6000;) {
        change(last - began);
        awaitFrame(window);
        const double drawn = now();
        if (drawn - began > 500) report("interval", drawn - last);
        last = drawn;
    }
}
