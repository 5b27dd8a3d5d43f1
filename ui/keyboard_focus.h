#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlregistration.h>

// Keeps the keyboard focus where a student can use it.
// - Tab and Shift+Tab go from control to control in reading order, among the controls that show and take input,
//   and only among those of the foremost popup while one is open. Escape cancels a popup that can be cancelled.
// - As a popup opens, the focus moves to its first control, so that keys act on it and a screen reader speaks it.
//   As it closes, the focus goes back to the control that held it last, where that can still hold it.
// - When the control with the focus is hidden, goes, or stops taking input, the focus moves on to the control that
//   follows it in reading order.
// A student who taps and has no assistive tool sees no focus ring move by itself: on a choice it would look like
// a hint.
class KeyboardFocus : public QObject {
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
    // Gives the focus to the control after `from`, as Tab does.
    Q_INVOKABLE void moveOn(QQuickItem *from);

signals:
    void windowChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Direction { Forward, Backward };

    // A control that held the focus, where it was last seen, and the popup that held it.
    struct Holder {
        QPointer<QQuickItem> item;
        QRectF place;
        QPointer<QQuickItem> popup;
        bool isInPopup = false;
    };

    void focusMoved();
    void frameDrawn();
    void recoverLater();
    void recover();
    void move(Direction direction);
    void cancelForemostPopup();
    void focus(QQuickItem *item, Qt::FocusReason reason);

    QQuickItem *foremostPopup() const;
    QQuickItem *scope() const;
    QList<QQuickItem *> controlsIn(QQuickItem *scope) const;
    // The control that follows `place` in reading order, or precedes it, in the scope.
    QQuickItem *nextTo(const QRectF &place, QQuickItem *scope, Direction direction) const;
    bool isFocusWanted() const;
    bool holdsFocus() const;

    QPointer<QQuickWindow> watched;
    // Whether the last key or pointer press in the window was a key.
    bool keysInUse = false;
    bool isRecoveryDue = false;
    // The controls that held the focus, the latest last.
    QList<Holder> holders;
    QMetaObject::Connection holderHidden;
    QMetaObject::Connection holderDisabled;
};
