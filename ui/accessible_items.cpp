#include "ui/accessible_items.h"

#include <QQuickWindow>
#include <QtQuick/private/qaccessiblequickitem_p.h>
#include <QtQuick/private/qquickaccessibleattached_p.h>
#include <QtQuick/private/qquickitem_p.h>

#include <algorithm>

namespace {

// Pictures and words are looked at, not worked: nobody presses them, and they are never dimmed.
bool isDisplayOnly(QAccessible::Role role) {
    return role == QAccessible::Graphic || role == QAccessible::StaticText || role == QAccessible::Indicator;
}

class DrawnItem : public QAccessibleQuickItem {
public:
    using QAccessibleQuickItem::QAccessibleQuickItem;

    // The bounding box of the item as drawn, with every scale and turn of it and of what holds it, cut by every
    // item that clips it: a cell scrolled out of its grid is nowhere, rather than over the buttons under the grid.
    QRect rect() const override {
        QQuickItem *shown = item();
        if (!shown->window() || !shown->isVisible() || qFuzzyIsNull(shown->opacity())) return {};
        QRectF drawn = shown->mapRectToScene(QRectF(0, 0, shown->width(), shown->height()));
        for (const QQuickItem *holder = shown->parentItem(); holder; holder = holder->parentItem())
            if (holder->clip()) drawn &= holder->mapRectToScene(holder->clipRect());
        if (drawn.isEmpty()) return {};
        return drawn.translated(shown->window()->mapToGlobal(QPoint(0, 0))).toAlignedRect();
    }

    // A disabled item, or one inside a disabled item, takes no presses and no focus. Nothing is drawn of an item
    // that its holders cut away entirely, so it is not showing.
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleQuickItem::state();
        if (rect().isEmpty()) state.invisible = true;
        if (!item()->isEnabled()) {
            state.disabled = !isDisplayOnly(role());
            state.focusable = false;
        }
        return state;
    }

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
        const QList<QQuickItem *> offered = childrenInOrder();
        if (index < 0 || index >= offered.size()) return nullptr;
        return QAccessible::queryAccessibleInterface(offered.at(index));
    }

    int indexOfChild(const QAccessibleInterface *child) const override {
        return child ? int(childrenInOrder().indexOf(child->object())) : -1;
    }

private:
    QList<QQuickItem *> childrenInOrder() const {
        QList<QQuickItem *> children = childItems();
        if (!item()->inherits("QQuickItemView")) return children;
        const auto place = [this](const QQuickItem *child) {
            const QPointF corner = child->mapToItem(item(), QPointF(0, 0));
            return std::pair(qRound(corner.y()), qRound(corner.x()));
        };
        std::stable_sort(children.begin(), children.end(),
                         [&](const QQuickItem *one, const QQuickItem *other) { return place(one) < place(other); });
        return children;
    }
};

// Comes before Qt Quick's own factory, which was installed when its library was loaded. It answers for the class
// QQuickItem only, so that an interface that a derived class has of its own still wins.
QAccessibleInterface *drawnItems(const QString &className, QObject *object) {
    if (className != QLatin1String("QQuickItem")) return nullptr;
    auto *item = qobject_cast<QQuickItem *>(object);
    if (!item || !QQuickItemPrivate::get(item)->isAccessible) return nullptr;
    return new DrawnItem(item);
}

} // namespace

void installAccessibleItems() {
    QAccessible::installFactory(drawnItems);
}
