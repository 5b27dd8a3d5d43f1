/*
 * Drives Tab through a window and reports where the focus lands, by object name and by the popup
 * that assistive tools see around it. Each look at the focus goes through focusHolder(), which
 * runs queued events first, so the effect of a key press has arrived before it is read.
 */
#include "tests/support/keyboard_focus.h"

#include <QTest>

#include <gtest/gtest.h>

QQuickItem *focusHolder(QQuickWindow &window) {
    QCoreApplication::processEvents();
    QQuickItem *holder = window.activeFocusItem();
    // The content item is the root of the scene, not a control, so focus resting there counts as
    // none.
    return holder == window.contentItem() ? nullptr : holder;
}

QString focusHolderName(QQuickWindow &window) {
    QQuickItem *holder = focusHolder(window);
    return holder ? holder->objectName() : QString();
}

void tabTo(QQuickWindow &window, const QString &name) {
    constexpr int mostControls = 60;
    // Sends no key if the focus is there already, and gives up after 60 presses, so a missing name
    // ends in the failure below and not in an endless loop.
    for (int tabs = 0; tabs < mostControls && focusHolderName(window) != name; ++tabs)
        QTest::keyClick(&window, Qt::Key_Tab);
    ASSERT_EQ(focusHolderName(window), name) << "Tab never reaches it";
}

Tabbed tabAround(QQuickWindow &window, int presses) {
    Tabbed tabbed;
    for (int press = 0; press < presses; ++press) {
        QTest::keyClick(&window, Qt::Key_Tab);
        QQuickItem *holder = focusHolder(window);
        QAccessibleInterface *popup = holder ? enclosingPopup(*holder) : nullptr;
        tabbed.holders << (holder ? holder->objectName() : QString());
        tabbed.popups << (popup && popup->object() ? popup->object()->objectName() : QString());
    }
    return tabbed;
}

QAccessibleInterface *enclosingPopup(QQuickItem &item) {
    // Starts at the item's own node, so a popup counts as enclosing itself, and the nearest of
    // nested popups wins.
    for (QAccessibleInterface *node = QAccessible::queryAccessibleInterface(&item); node; node = node->parent())
        if (node->role() == QAccessible::Dialog || node->role() == QAccessible::AlertMessage) return node;
    return nullptr;
}
