/*
 * Runs a frame about every 16 ms with the time measured since the last one, and stops the timer
 * while the application is suspended or hidden.
 */
#include "engine/frame_loop.h"

#include "engine/engine.h"

#include <QGuiApplication>

FrameLoop::FrameLoop(Engine &driven) : engine(driven) {
    connect(&timer, &QTimer::timeout, this, &FrameLoop::tick);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &FrameLoop::follow);
    timer.setTimerType(Qt::PreciseTimer);
    timer.start(std::chrono::milliseconds(16));
    clock.start();
    tick();
}

void FrameLoop::tick() {
    const qint64 now = clock.nsecsElapsed();
    engine.frame(static_cast<float>(static_cast<double>(now - std::exchange(lastFrame, now)) / 1e9));
}

void FrameLoop::follow(Qt::ApplicationState state) {
    const bool suspended = state == Qt::ApplicationSuspended || state == Qt::ApplicationHidden;
    if (suspended == engine.isSuspended()) return engine.focusChanged();

    engine.setSuspended(suspended);
    // Skips the time spent suspended, which the first frame afterwards would otherwise count as
    // its own.
    lastFrame = clock.nsecsElapsed();
    if (suspended)
        timer.stop();
    else
        timer.start();
}
