/*
 * Follows one window to learn which items held the focus and whether a key or a pointer was
 * pressed last, and moves the focus by that as popups open and close. Both moves are queued: they
 * run from the event loop and judge the state they find then. They share one waiting connection,
 * dropped whenever a move goes ahead.
 */
#include "ui/popup_focus.h"

#include <QAccessible>

#include <algorithm>

namespace {

// Enough to find a control that has come back after a few popups on top of each other.
constexpr qsizetype rememberedHolders = 16;

} // namespace

void PopupFocus::setWindow(QQuickWindow *window) {
    if (watched == window) return;
    if (watched) {
        disconnect(watched, nullptr, this, nullptr);
        watched->removeEventFilter(this);
    }
    watched = window;
    // The remembered items belong to the old window and must not get the focus in the new one.
    holders.clear();
    keysInUse = false;
    if (watched) {
        connect(watched, &QQuickWindow::activeFocusItemChanged, this, &PopupFocus::remember);
        watched->installEventFilter(this);
    }
    emit windowChanged();
}

bool PopupFocus::eventFilter(QObject *, QEvent *event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress) keysInUse = true;
    if (type == QEvent::MouseButtonPress || type == QEvent::TouchBegin) keysInUse = false;
    return false;
}

void PopupFocus::remember() {
    QQuickItem *holder = watched->activeFocusItem();
    if (!holder || holder == watched->contentItem()) return;
    // Drops destroyed items and any earlier entry of this one, so A, B, then A again leaves B, A.
    holders.removeIf([holder](const QPointer<QQuickItem> &held) { return !held || held == holder; });
    holders.append(holder);
    if (holders.size() > rememberedHolders) holders.removeFirst();
}

bool PopupFocus::canTakeFocus(const QQuickItem *item) const {
    return isShown(item) && item->isEnabled();
}

bool PopupFocus::isShown(const QQuickItem *item) const {
    return item && item->window() == watched && item != watched->contentItem() && item->isVisible();
}

void PopupFocus::enter(QQuickItem *popup) {
    QMetaObject::invokeMethod(
        this,
        [this, shown = QPointer<QQuickItem>(popup)] {
            // The popup may be gone or hidden by now; a destroyed one reads as null, which counts
            // as not shown.
            if (!watched || !canTakeFocus(shown)) return;
            if (!keysInUse && !QAccessible::isActive()) return;
            disconnect(waiting);
            QQuickItem *holder = watched->activeFocusItem();
            if (holder == shown || shown->isAncestorOf(holder)) return;
            // With no control inside, the chain leads out of the popup or back to it, and the
            // popup itself takes the focus.
            QQuickItem *first = shown->nextItemInFocusChain(true);
            (shown->isAncestorOf(first) ? first : shown.get())->forceActiveFocus(Qt::PopupFocusReason);
        },
        Qt::QueuedConnection);
}

// The control that held the focus last and is still shown takes it back, or else as soon as it takes input
// again, unless something has taken the focus by then.
void PopupFocus::leave() {
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!watched || canTakeFocus(watched->activeFocusItem())) return;
            disconnect(waiting);
            // A holder that is shown but disabled is still chosen over an older enabled one, and
            // waited for.
            const auto latest = std::find_if(holders.crbegin(), holders.crend(),
                                             [this](const QPointer<QQuickItem> &held) { return isShown(held); });
            if (latest == holders.crend()) return;
            QQuickItem *returned = *latest;
            if (returned->isEnabled()) return returned->forceActiveFocus(Qt::PopupFocusReason);
            // The plain pointer holds, as Qt drops the connection when the item is destroyed.
            waiting = connect(returned, &QQuickItem::enabledChanged, this, [this, returned] {
                if (!returned->isEnabled()) return;
                disconnect(waiting);
                if (watched && !canTakeFocus(watched->activeFocusItem()) && isShown(returned))
                    returned->forceActiveFocus(Qt::PopupFocusReason);
            });
        },
        Qt::QueuedConnection);
}
