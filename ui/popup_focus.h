#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlregistration.h>

// Keeps the keyboard focus where a student can use it while popups come and go. As a popup opens, the focus moves
// to its first control, or to the popup itself if it has none, so that keys act on it and a screen reader speaks
// it. As it closes, the focus goes back to the control that held it last and is still shown. A student who taps
// and has no assistive tool sees no focus ring move into a popup: on a choice it would look like a hint.
class PopupFocus : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Set by the window.
    Q_PROPERTY(QQuickWindow *window READ window WRITE setWindow NOTIFY windowChanged)

public:
    QQuickWindow *window() const { return watched; }
    void setWindow(QQuickWindow *window);

    // Once what shows has settled, as the foremost popup opens or is no longer covered.
    Q_INVOKABLE void enter(QQuickItem *popup);
    // Once what shows has settled, as a popup closes.
    Q_INVOKABLE void leave();

signals:
    void windowChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void remember();
    bool isShown(const QQuickItem *item) const;
    bool canTakeFocus(const QQuickItem *item) const;

    QPointer<QQuickWindow> watched;
    // Whether the last key or pointer press in the window was a key.
    bool keysInUse = false;
    // The items that held the focus, the latest last.
    QList<QPointer<QQuickItem>> holders;
    // Hands the focus back once the control that is to have it takes input again.
    QMetaObject::Connection waiting;
};
