#include "ui/accessible_items.h"

#include <QQuickWindow>
#include <QtQuick/private/qaccessiblequickitem_p.h>
#include <QtQuick/private/qquickitem_p.h>

namespace {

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

    // A disabled item, or one inside a disabled item, takes no presses. Nothing is drawn of an item that its
    // holders cut away entirely, so it is not showing.
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleQuickItem::state();
        if (rect().isEmpty()) state.invisible = true;
        if (!item()->isEnabled()) {
            state.disabled = true;
            state.focusable = false;
        }
        return state;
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
