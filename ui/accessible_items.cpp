#include "ui/accessible_items.h"

#include <QQuickWindow>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <QtQuick/private/qaccessiblequickitem_p.h>
#include <QtQuick/private/qquickaccessibleattached_p.h>
#include <QtQuick/private/qquickitem_p.h>

#include <algorithm>

namespace {

// Pictures and words are looked at, not worked: nobody presses them, and they are never dimmed.
bool isDisplayOnly(QAccessible::Role role) {
    return role == QAccessible::Graphic || role == QAccessible::StaticText || role == QAccessible::Indicator;
}

bool isOffered(QQuickItem *item) {
    if (!item || !QQuickItemPrivate::get(item)->isAccessible) return false;
    const QQuickAccessibleAttached *attached = QQuickAccessibleAttached::attachedProperties(item);
    return !attached || !attached->ignored();
}

// Counts the frames, so that what is worked out from the places of items is worked out once in a frame.
quint64 framesDrawn = 0;
// Set while the changes that this file finds are told, which pass on as they are.
bool isTelling = false;

class DrawnItem;
// The items that tools may have been told of. Qt keeps their interfaces until the items go.
QSet<DrawnItem *> &liveItems() {
    static auto *live = new QSet<DrawnItem *>;
    return *live;
}

class DrawnItem : public QAccessibleQuickItem {
public:
    explicit DrawnItem(QQuickItem *item) : QAccessibleQuickItem(item) {
        const QAccessible::State now = drawnState();
        toldShowing = !now.invisible;
        toldDisabled = now.disabled;
        liveItems().insert(this);
        // A popup that eases in or a picture that shrinks away is told as it goes: its animation moves on after
        // the frame's changes have been told.
        for (const auto changed : {&QQuickItem::opacityChanged, &QQuickItem::scaleChanged})
            watching << QObject::connect(item, changed, item, [this] { tellChanges(); });
    }
    ~DrawnItem() override {
        for (const QMetaObject::Connection &watched : std::as_const(watching)) QObject::disconnect(watched);
        liveItems().remove(this);
    }
    DrawnItem(const DrawnItem &) = delete;
    DrawnItem &operator=(const DrawnItem &) = delete;

    // The bounding box of the item as drawn, with every scale and turn of it and of what holds it, cut by every
    // item that clips it: a cell scrolled out of its grid is nowhere, rather than over the buttons under the grid.
    QRect rect() const override {
        QQuickItem *shown = item();
        const QRectF drawn = drawnRect(*shown);
        if (drawn.isEmpty()) return {};
        return drawn.translated(shown->window()->mapToGlobal(QPoint(0, 0))).toAlignedRect();
    }

    QAccessible::State state() const override { return drawnState(); }

    // Qt lists the actions of the role and then those that the item handles, so that a button listed Press twice
    // and a choice listed Toggle, which nothing handled. Only the actions that the item handles are offered, each
    // once, in Qt's order; a picture or a text offers no Press even where its item takes taps.
    QStringList actionNames() const override {
        QStringList handled;
        if (const QQuickAccessibleAttached *attached = QQuickAccessibleAttached::attachedProperties(item()))
            attached->availableActions(&handled);
        if (isDisplayOnly(role())) {
            handled.removeAll(pressAction());
            handled.removeAll(toggleAction());
        }
        QStringList names = QAccessibleQuickItem::actionNames();
        names.removeDuplicates();
        names.removeIf([&](const QString &name) { return name != setFocusAction() && !handled.contains(name); });
        return names;
    }

    void doAction(const QString &actionName) override {
        if (actionNames().contains(actionName)) QAccessibleQuickItem::doAction(actionName);
    }

    // A list or grid view makes and drops the views of its items as it scrolls, and keeps them in the order that it
    // made them. One that is offered to assistive tools (it has a role) offers them line by line instead, as they
    // are read. Other items keep the order of their children.
    int childCount() const override { return int(childItems().size()); }

    QAccessibleInterface *child(int index) const override {
        const QList<QQuickItem *> &offered = childrenInOrder();
        if (index < 0 || index >= offered.size()) return nullptr;
        return QAccessible::queryAccessibleInterface(offered.at(index));
    }

    int indexOfChild(const QAccessibleInterface *child) const override {
        return child ? int(childrenInOrder().indexOf(child->object())) : -1;
    }

    // Tells what changed since the tools were told last.
    void tellChanges() {
        const QAccessible::State now = state();
        if (const bool showing = !now.invisible; showing != toldShowing) {
            toldShowing = showing;
            QAccessibleEvent shown(item(), showing ? QAccessible::ObjectShow : QAccessible::ObjectHide);
            tell(shown);
        }
        if (now.disabled != toldDisabled) {
            toldDisabled = now.disabled;
            QAccessible::State changed;
            changed.disabled = true;
            QAccessibleStateChangeEvent enabled(item(), changed);
            tell(enabled);
        }
    }

private:
    // A disabled item, or one inside a disabled item, takes no presses and no focus. Nothing is drawn of an item
    // that its holders cut away entirely, so it is not showing.
    QAccessible::State drawnState() const {
        QAccessible::State state = QAccessibleQuickItem::state();
        if (drawnRect(*item()).isEmpty()) state.invisible = true;
        if (!item()->isEnabled()) {
            state.disabled = !isDisplayOnly(QAccessibleQuickItem::role());
            state.focusable = false;
        }
        return state;
    }

    static void tell(QAccessibleEvent &event) {
        isTelling = true;
        QAccessible::updateAccessibility(&event);
        isTelling = false;
    }

    // Sorted once in a frame, unless the children change: a walk over a grid of 600 cells asks for each of them.
    const QList<QQuickItem *> &childrenInOrder() const {
        QList<QQuickItem *> children = childItems();
        if (sortedInFrame == framesDrawn && children == sortedFrom) return sorted;
        sortedInFrame = framesDrawn;
        sortedFrom = children;
        if (item()->inherits("QQuickItemView")) {
            QList<std::pair<std::pair<int, int>, QQuickItem *>> placed;
            placed.reserve(children.size());
            for (QQuickItem *child : children) {
                const QPointF corner = child->mapToItem(item(), QPointF(0, 0));
                placed.append({{qRound(corner.y()), qRound(corner.x())}, child});
            }
            std::stable_sort(placed.begin(), placed.end(),
                             [](const auto &one, const auto &other) { return one.first < other.first; });
            for (qsizetype index = 0; index < placed.size(); ++index) children[index] = placed[index].second;
        }
        sorted = children;
        return sorted;
    }

    QList<QMetaObject::Connection> watching;
    bool toldShowing = false;
    bool toldDisabled = false;
    mutable quint64 sortedInFrame = ~quint64(0);
    mutable QList<QQuickItem *> sortedFrom;
    mutable QList<QQuickItem *> sorted;
};

// Comes before Qt Quick's own factory, which was installed when its library was loaded. It answers for the class
// QQuickItem only, so that an interface that a derived class has of its own still wins.
QAccessibleInterface *drawnItems(const QString &className, QObject *object) {
    if (className != QLatin1String("QQuickItem")) return nullptr;
    auto *item = qobject_cast<QQuickItem *>(object);
    if (!item || !QQuickItemPrivate::get(item)->isAccessible) return nullptr;
    return new DrawnItem(item);
}

// The handler that was there before, which passes events on itself.
QAccessible::UpdateHandler earlier = nullptr;

void passOn(QAccessibleEvent *event) {
    if (earlier) return earlier(event);
    if (QPlatformAccessibility *platform = QGuiApplicationPrivate::platformIntegration()->accessibility())
        platform->notifyAccessibilityUpdate(event);
}

// Qt Quick tells that an item is shown as soon as it is visible, even where its list has cut it away, and never
// that it scrolled out of sight; what this file finds is told instead. The focus is told on the item that speaks
// for the one that has it, and never on an item that cannot hold it: one that has just been hidden, say.
void tellTools(QAccessibleEvent *event) {
    if (isTelling) return passOn(event);
    switch (event->type()) {
    case QAccessible::ObjectShow:
    case QAccessible::ObjectHide:
        if (auto *drawn = dynamic_cast<DrawnItem *>(event->accessibleInterface())) return drawn->tellChanges();
        break;
    case QAccessible::Focus:
        if (auto *item = qobject_cast<QQuickItem *>(event->object())) {
            QQuickItem *speaker = speakerFor(item);
            if (!speaker || !canHoldFocus(*item)) return;
            if (speaker == item) break;
            QAccessibleEvent focused(speaker, QAccessible::Focus);
            return passOn(&focused);
        }
        break;
    default: break;
    }
    passOn(event);
}

} // namespace

void installAccessibleItems() {
    QAccessible::installFactory(drawnItems);
    static const bool installed = (earlier = QAccessible::installUpdateHandler(tellTools), true);
    Q_UNUSED(installed);
}

void tellChangedStates() {
    ++framesDrawn;
    if (!QAccessible::isActive()) return;
    // Telling may create the interfaces of other items.
    const QList<DrawnItem *> told = liveItems().values();
    for (DrawnItem *item : told)
        if (liveItems().contains(item)) item->tellChanges();
}

QRectF drawnRect(const QQuickItem &item) {
    if (!item.window() || !item.isVisible() || qFuzzyIsNull(item.opacity())) return {};
    QRectF drawn = item.mapRectToScene(QRectF(0, 0, item.width(), item.height()));
    for (const QQuickItem *holder = item.parentItem(); holder; holder = holder->parentItem())
        if (holder->clip()) drawn &= holder->mapRectToScene(holder->clipRect());
    return drawn.isEmpty() ? QRectF() : drawn;
}

QQuickItem *speakerFor(QQuickItem *item) {
    if (isOffered(item)) return item;
    // A field lets the view around it speak for it: Qt Quick names no password field.
    if (!item || !item->inherits("QQuickTextInput")) return nullptr;
    QQuickItem *view = item->parentItem();
    return isOffered(view) ? view : nullptr;
}

bool canHoldFocus(QQuickItem &item) {
    if (!item.isEnabled() || drawnRect(item).isEmpty()) return false;
    QQuickItem *speaker = speakerFor(&item);
    QAccessibleInterface *offered = speaker ? QAccessible::queryAccessibleInterface(speaker) : nullptr;
    return offered && !offered->text(QAccessible::Name).isEmpty();
}
