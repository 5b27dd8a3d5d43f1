#pragma once

#include "engine/scene.h"

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// What QML knows of the running scene. It puts each scene's QML file on screen and takes it down again before
// the scene's objects go.
class Stage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Set by the window: where scenes go, and where their popups go.
    Q_PROPERTY(QQuickItem *ground MEMBER ground NOTIFY placesChanged)
    Q_PROPERTY(QQuickItem *overlay MEMBER overlay NOTIFY placesChanged)
    // Screen pixels to a canvas unit.
    Q_PROPERTY(double pixelRatio MEMBER pixelRatio NOTIFY placesChanged)
    Q_PROPERTY(double coverDepth READ coverDepth NOTIFY coverChanged)
    Q_PROPERTY(QString language MEMBER language NOTIFY languageChanged)

public:
    void follow(Engine &followed);
    void takeDown();

    Q_INVOKABLE QVariant find(const QString &name);
    // Our markup, <size=30> and <color=red>, as rich text and as bare words.
    Q_INVOKABLE static QString richText(const QString &markup);
    Q_INVOKABLE static QString bareText(const QString &markup);

    double coverDepth() const { return scene ? scene->coverDepth() : 0; }
    // The objects that the scene's QML has not asked for.
    QStringList unplacedObjects() const;

signals:
    void placesChanged();
    void coverChanged();
    void languageChanged();

private:
    void putUp();

    Scene *scene = nullptr;
    Engine *engine = nullptr;
    QQuickItem *ground = nullptr;
    QQuickItem *overlay = nullptr;
    double pixelRatio = 1;
    QString language;
    std::unique_ptr<QObject> view;
    QSet<QString> placed;
};
