#pragma once

#include <QObject>

#include <memory>

class Engine;
class QQmlEngine;
class QQuickWindow;
class Stage;

// The window that shows an engine's scenes and passes key presses on to them.
class AppWindow : public QObject {
public:
    explicit AppWindow(Engine &shown);
    ~AppWindow() override;

    QQuickWindow &window() const { return *quickWindow; }
    Stage &stage() const { return *qmlStage; }

private:
    bool eventFilter(QObject *watched, QEvent *event) override;

    Engine &engine;
    std::unique_ptr<QQmlEngine> qml;
    std::unique_ptr<QQuickWindow> quickWindow;
    Stage *qmlStage;
};
