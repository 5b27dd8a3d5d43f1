#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class Engine;

// Drives an engine in real time and tells it when the application's state changes. Tests step frames by hand
// instead.
class FrameLoop : public QObject {
public:
    explicit FrameLoop(Engine &driven);

private:
    void tick();
    void follow(Qt::ApplicationState state);

    Engine &engine;
    QTimer timer;
    QElapsedTimer clock;
    qint64 lastFrame = 0;
};
