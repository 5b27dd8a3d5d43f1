#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// Tells assistive tools where each item of a window is drawn and whether it takes presses. Qt Quick's own account
// leaves out the scale of the canvas and of the boards, the turning of a board and what a list that scrolls cuts
// away, so that a tool would look for a cell at a quarter of its size, where it stood before the board turned, or
// over the buttons under its list; a button that takes no taps would be offered as one that does; and each button
// would list Press twice, each choice a Toggle that nothing handles, and a picture would be pressed and dimmed.
//
// Tools keep what they are told, so every change of what they read is told as an event, once: an item that comes
// into sight or goes out of it, scrolled or shown, and a control that starts or stops taking presses. The focus is
// told only on an item that can hold it, and a field that is not offered itself is focused through the view around
// it, which is.
void installAccessibleItems();

// Tells the tools of the states that changed since they were told last. Called after every frame.
void tellChangedStates();

// Where the item is drawn in its window, cut by every item that clips it: empty where nothing of it shows.
QRectF drawnRect(const QQuickItem &item);

// The item that assistive tools are offered for `item`: the item, or for a field that is not offered itself, the
// view around it. Null when neither is offered.
QQuickItem *speakerFor(QQuickItem *item);

// Whether the keyboard focus may rest on the item: it shows, takes input and is offered by a name.
bool canHoldFocus(QQuickItem &item);

// The base of every view. Qt's bridge to the desktop's accessibility bus offers an item's place only while the item
// has an area, unless it inherits a class of this name, which Qt Quick's items had once. A tool asks an item once
// what it offers, so a cell met while it was scrolled out of sight could never be located as it came into sight.
// A view keeps its place on offer for its life: an empty rectangle, and not showing, while nothing of it is drawn.
class QSGItem : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(ViewItem)
};
