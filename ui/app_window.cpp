/*
 * Loads the main QML window, sets its stage to follow the engine, and forwards key presses in the
 * window to whichever scene the engine has at that moment.
 */
#include "ui/app_window.h"

#include "engine/engine.h"
#include "ui/accessible_items.h"
#include "ui/stage.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(KitPlugin)

AppWindow::AppWindow(Engine &shown) : engine(shown), qml(std::make_unique<QQmlEngine>()) {
    // Comes before the window is created, so that the factory is already in place when its items
    // are first asked for an accessible interface.
    installAccessibleItems();
    qml->addImportPath("qrc:/");
    QQmlComponent component(qml.get(), QUrl("qrc:/Kit/MainWindow.qml"));
    quickWindow.reset(qobject_cast<QQuickWindow *>(component.create()));
    if (!quickWindow) qFatal("%s", qUtf8Printable(component.errorString()));

    qmlStage = qml->singletonInstance<Stage *>(qmlTypeId("Kit", 1, 0, "Stage"));
    qmlStage->follow(engine);
    quickWindow->installEventFilter(this);
    connect(quickWindow.get(), &QQuickWindow::afterAnimating, this, tellChangedStates);
}

AppWindow::~AppWindow() {
    quickWindow->removeEventFilter(this);
    qmlStage->takeDown();
}

bool AppWindow::eventFilter(QObject * /*watched*/, QEvent *event) {
    if (event->type() == QEvent::KeyPress && engine.scene()) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (!key->isAutoRepeat()) engine.scene()->pressKey(static_cast<Qt::Key>(key->key()));
    }
    // Never consumes a key, so the window still handles it.
    return false;
}
