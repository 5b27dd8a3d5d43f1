/*
 * Decides which control of a window has the keyboard focus: on Tab, as popups open and close, and
 * when the holder can no longer keep it. Each control that gains the focus is recorded in
 * `holders` with its place, which is refreshed as frames are drawn, so that a search can start
 * there even after the control is gone. Tab acts at once, while recovering and entering a popup
 * are queued and check the state again when they run.
 */
#include "ui/keyboard_focus.h"

#include "ui/accessible_items.h"

#include <QAccessible>
#include <QtQuick/private/qquickaccessibleattached_p.h>

#include <algorithm>

namespace {

// Enough to find a control that has come back after a few popups on top of each other.
constexpr qsizetype rememberedHolders = 16;

bool isPopup(const QQuickItem *item) {
    const QQuickAccessibleAttached *attached = QQuickAccessibleAttached::attachedProperties(item);
    return attached && (attached->role() == QAccessible::Dialog || attached->role() == QAccessible::AlertMessage);
}

QQuickItem *enclosingPopup(QQuickItem *item) {
    for (; item; item = item->parentItem())
        if (isPopup(item)) return item;
    return nullptr;
}

void forEachShownItem(QQuickItem *item, const std::function<void(QQuickItem *)> &visit) {
    if (!item->isVisible()) return;
    visit(item);
    for (QQuickItem *child : item->childItems()) forEachShownItem(child, visit);
}

struct Placed {
    QRectF place;
    QQuickItem *item;
};

// Lines from the top, and each line from the left. An item is in the line of the highest item not yet in a line
// when its middle lies above that item's bottom.
void sortInReadingOrder(std::vector<Placed> &placed) {
    std::stable_sort(placed.begin(), placed.end(),
                     [](const Placed &one, const Placed &other) { return one.place.top() < other.place.top(); });
    // With a first item from 0 to 40, one from 10 to 50 has its middle at 30 and joins the line,
    // while one from 30 to 70 has its middle at 50 and starts the next. The line ends at the first
    // item that fails, in order of their tops.
    for (auto line = placed.begin(); line != placed.end();) {
        const double bottom = line->place.bottom();
        const auto end = std::find_if(line, placed.end(),
                                      [bottom](const Placed &one) { return one.place.center().y() >= bottom; });
        std::stable_sort(line, end, [](const Placed &one, const Placed &other) {
            return one.place.left() < other.place.left();
        });
        // An item without height has its middle at its bottom and ends its own line at once;
        // stepping past it keeps the loop moving.
        line = end == line ? end + 1 : end;
    }
}

} // namespace

void KeyboardFocus::setWindow(QQuickWindow *window) {
    if (watched == window) return;
    if (watched) {
        disconnect(watched, nullptr, this, nullptr);
        watched->removeEventFilter(this);
    }
    watched = window;
    holders.clear();
    keysInUse = false;
    if (watched) {
        connect(watched, &QQuickWindow::activeFocusItemChanged, this, &KeyboardFocus::focusMoved);
        connect(watched, &QQuickWindow::afterAnimating, this, &KeyboardFocus::frameDrawn);
        watched->installEventFilter(this);
    }
    emit windowChanged();
}

bool KeyboardFocus::eventFilter(QObject *, QEvent *event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::TouchBegin) keysInUse = false;
    if (type != QEvent::KeyPress) return false;
    keysInUse = true;
    switch (static_cast<QKeyEvent *>(event)->key()) {
    // Tab is consumed, so that Qt Quick does not move the focus a second time; Escape and other
    // keys pass on.
    case Qt::Key_Tab: move(Direction::Forward); return true;
    case Qt::Key_Backtab: move(Direction::Backward); return true;
    case Qt::Key_Escape: cancelForemostPopup(); return false;
    default: return false;
    }
}

// Asked before the focus moves by itself, in recover() and enter(). Tab and moveOn() are explicit
// requests and do not ask.
bool KeyboardFocus::isFocusWanted() const {
    return keysInUse || QAccessible::isActive();
}

bool KeyboardFocus::holdsFocus() const {
    QQuickItem *holder = watched->activeFocusItem();
    return holder && holder != watched->contentItem() && canHoldFocus(*holder);
}

void KeyboardFocus::focus(QQuickItem *item, Qt::FocusReason reason) {
    if (item) item->forceActiveFocus(reason);
}

// The foremost of the popups that show and take input; a popup that another covers takes none.
QQuickItem *KeyboardFocus::foremostPopup() const {
    QQuickItem *foremost = nullptr;
    forEachShownItem(watched->contentItem(), [&foremost](QQuickItem *item) {
        // Of popups with equal z the one visited last wins, which among siblings is the one drawn
        // on top.
        if (isPopup(item) && item->isEnabled() && (!foremost || item->z() >= foremost->z())) foremost = item;
    });
    return foremost;
}

QQuickItem *KeyboardFocus::scope() const {
    QQuickItem *popup = foremostPopup();
    return popup ? popup : watched->contentItem();
}

namespace {

std::vector<Placed> placedControlsIn(QQuickItem *scope) {
    std::vector<Placed> placed;
    forEachShownItem(scope, [&placed](QQuickItem *item) {
        if (item->activeFocusOnTab() && canHoldFocus(*item)) placed.push_back({drawnRect(*item), item});
    });
    return placed;
}

} // namespace

QList<QQuickItem *> KeyboardFocus::controlsIn(QQuickItem *scope) const {
    std::vector<Placed> placed = placedControlsIn(scope);
    sortInReadingOrder(placed);
    QList<QQuickItem *> controls;
    for (const Placed &one : placed) controls << one.item;
    return controls;
}

// The place is put in among the controls; its neighbour in reading order is one of them.
QQuickItem *KeyboardFocus::nextTo(const QRectF &place, QQuickItem *scope, Direction direction) const {
    std::vector<Placed> placed = placedControlsIn(scope);
    if (placed.empty()) return nullptr;
    // The null item marks the place. It is added last and the sorts are stable, so it lands after
    // a control at the very same place, and going forward from a control's own place does not
    // return that control.
    placed.push_back({place, nullptr});
    sortInReadingOrder(placed);
    const auto size = std::ssize(placed);
    const auto mark = std::ranges::find(placed, nullptr, &Placed::item) - placed.begin();
    // Wraps around at both ends. With three controls and the mark, size is 4: forward from 3 gives
    // 4 % 4 = 0, and backward from 0 gives 3. At least one control is present, so the mark never
    // finds itself.
    return placed[(mark + (direction == Direction::Forward ? 1 : size - 1)) % size].item;
}

void KeyboardFocus::move(Direction direction) {
    QQuickItem *inside = scope();
    const QList<QQuickItem *> controls = controlsIn(inside);
    if (controls.isEmpty()) return;
    QQuickItem *holder = watched->activeFocusItem();
    if (const qsizetype at = controls.indexOf(holder); at >= 0) {
        const qsizetype step = direction == Direction::Forward ? 1 : -1;
        // Adding the size keeps the index from going negative: back from 0 among 5 controls gives
        // 4.
        return focus(controls[(at + step + controls.size()) % controls.size()], Qt::TabFocusReason);
    }
    // From where the focus was last, or else from the start or the end.
    if (!holders.isEmpty() && (inside == watched->contentItem() || inside->isAncestorOf(holders.last().item)))
        return focus(nextTo(holders.last().place, inside, direction), Qt::TabFocusReason);
    focus(direction == Direction::Forward ? controls.first() : controls.last(), Qt::TabFocusReason);
}

void KeyboardFocus::moveOn(QQuickItem *from) {
    if (!watched || !from) return;
    focus(nextTo(drawnRect(*from), scope(), Direction::Forward), Qt::TabFocusReason);
}

void KeyboardFocus::cancelForemostPopup() {
    QQuickItem *popup = foremostPopup();
    // The popup's `cancel` property holds the object name of the item to tap; without that
    // property the string is empty and nothing happens.
    const QString cancel = popup ? popup->property("cancel").toString() : QString();
    if (cancel.isEmpty()) return;
    forEachShownItem(popup, [&cancel](QQuickItem *item) {
        if (item->objectName() != cancel || !item->isEnabled()) return;
        if (QObject *button = item->property("object").value<QObject *>()) QMetaObject::invokeMethod(button, "tap");
    });
}

void KeyboardFocus::focusMoved() {
    disconnect(holderHidden);
    disconnect(holderDisabled);
    QQuickItem *holder = watched->activeFocusItem();
    if (!holder || holder == watched->contentItem() || !canHoldFocus(*holder)) return recoverLater();
    // Drops items that have been destroyed and the holder's older entry, so that a control is
    // listed once, at its latest turn.
    holders.removeIf([holder](const Holder &held) { return !held.item || held.item == holder; });
    QQuickItem *popup = enclosingPopup(holder);
    // Whether there was a popup is kept apart from the pointer, which turns null when the popup is
    // destroyed and would then look like none.
    holders.append({holder, drawnRect(*holder), popup, popup != nullptr});
    if (holders.size() > rememberedHolders) holders.removeFirst();
    holderHidden = connect(holder, &QQuickItem::visibleChanged, this, &KeyboardFocus::recoverLater);
    holderDisabled = connect(holder, &QQuickItem::enabledChanged, this, &KeyboardFocus::recoverLater);
}

// A control may move, scroll out of sight or fade without a signal of its own.
void KeyboardFocus::frameDrawn() {
    QQuickItem *holder = watched->activeFocusItem();
    if (holders.isEmpty() || holders.last().item != holder) return;
    // An empty place is not stored, so recovery starts from where the control last showed.
    if (const QRectF place = drawnRect(*holder); !place.isEmpty() && holder->isEnabled())
        holders.last().place = place;
    else
        recoverLater();
}

void KeyboardFocus::recoverLater() {
    // Several signals may ask during one change; the flag folds them into a single queued call,
    // and recover() clears it first so that later requests count.
    if (std::exchange(isRecoveryDue, true)) return;
    QMetaObject::invokeMethod(this, &KeyboardFocus::recover, Qt::QueuedConnection);
}

// When the popup that had the focus closes, the control that held it before takes it back, or else the control
// after that one; otherwise the control after the one that lost it does.
void KeyboardFocus::recover() {
    isRecoveryDue = false;
    if (!watched || holdsFocus() || holders.isEmpty() || !isFocusWanted()) return;
    QQuickItem *inside = scope();
    const auto isClosed = [](const Holder &held) {
        return held.isInPopup && (!held.popup || !held.popup->isVisible());
    };
    const auto isInside = [&](QQuickItem *item) {
        return inside == watched->contentItem() || inside->isAncestorOf(item);
    };
    // Points into `holders`, which focusMoved() changes as soon as the focus moves, so `from` must
    // not be used after a call of focus().
    const Holder *from = &holders.last();
    if (isClosed(*from)) {
        // Searches from the latest holder back. If the focus went from a page to one popup and
        // then to a second, closing the second finds the control in the first, and closing both
        // finds the one on the page.
        const auto back =
            std::find_if(holders.crbegin(), holders.crend(), [&](const Holder &held) { return !isClosed(held); });
        if (back != holders.crend()) from = &*back;
        if (from->item && canHoldFocus(*from->item) && isInside(from->item))
            return focus(from->item, Qt::PopupFocusReason);
    }
    focus(nextTo(from->place, inside, Direction::Forward), Qt::OtherFocusReason);
}

void KeyboardFocus::enter(QQuickItem *popup) {
    QMetaObject::invokeMethod(
        this,
        [this, shown = QPointer<QQuickItem>(popup)] {
            // The call is queued, so the popup may have been destroyed, hidden or covered by now;
            // the guarded pointer turns null in the first case.
            if (!watched || !shown || !shown->isVisible() || !shown->isEnabled() || !isFocusWanted()) return;
            QQuickItem *holder = watched->activeFocusItem();
            if (holder == shown || shown->isAncestorOf(holder)) return;
            const QList<QQuickItem *> controls = controlsIn(shown);
            // A popup without controls takes the focus itself, so that it does not stay on a
            // control behind it.
            focus(controls.isEmpty() ? shown.get() : controls.first(), Qt::PopupFocusReason);
        },
        Qt::QueuedConnection);
}

void KeyboardFocus::leave() {
    // Where a control still holds the focus, recover() leaves it there.
    recoverLater();
}
