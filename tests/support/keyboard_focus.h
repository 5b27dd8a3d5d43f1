#pragma once

#include <QAccessible>
#include <QQuickItem>
#include <QQuickWindow>

// What holds the keyboard focus of a window, and how assistive tools are told of it. Each call first runs the work
// that the window has queued, as its event loop would have before the student's next key.

QQuickItem *focusHolder(QQuickWindow &window);
// The name of the focused item's object, or "" when nothing is focused.
QString focusHolderName(QQuickWindow &window);
// Presses Tab until the view of the named object has the focus, and fails the test if it never does.
void tabTo(QQuickWindow &window, const QString &name);
// Presses Tab as often as asked, and tells after each press which control has the focus, and in which popup.
struct Tabbed {
    QStringList holders;
    QStringList popups; // "" outside any
};
Tabbed tabAround(QQuickWindow &window, int presses);
// The dialog or alert that assistive tools are told holds the item, or null.
QAccessibleInterface *enclosingPopup(QQuickItem &item);
