/*
 * Runs the application in a real window, works it with mouse and keys, and compares what is drawn
 * with what assistive tools are offered. appStarted() opens the window, and the methods that look
 * up a place, an action or offered names call draw() first, because layouts settle only with a
 * frame. screenshot() examines a whole screen: the visual tree for texts that spill and targets
 * that are too small, then the accessibility tree against the screen, and last the events told
 * since the previous call. The destructor goes through the recorded show, hide and focus events.
 */
#include "tests/support/window_test.h"

#include "ui/stage.h"

#include <QAccessible>
#include <QDir>
#include <QPolygonF>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <map>

namespace {

constexpr double smallestTarget = 59.5;

// The items of a Repeater have no QObject parent, so this follows the visual tree.
void forEachItem(QQuickItem &item, const std::function<void(QQuickItem &)> &visit) {
    visit(item);
    for (QQuickItem *child : item.childItems()) forEachItem(*child, visit);
}

bool isA(const QQuickItem &item, const char *qmlType) {
    // QML gives a type from a file a class name such as Tappable_QMLTYPE_12, whose number varies,
    // so only the beginning is compared. The walk up the superclasses also finds types built on
    // the one asked for.
    for (const QMetaObject *type = item.metaObject(); type; type = type->superClass())
        if (QByteArray(type->className()).startsWith(QByteArray(qmlType) + "_QML")) return true;
    return false;
}

// The box that an item covers on the screen, less what each item around it that clips cuts away: the corners of
// each are taken to the window one by one.
QRect seenOnScreen(const QQuickItem &item, const QQuickWindow &window) {
    const auto box = [](const QQuickItem &of) {
        QPolygonF corners;
        for (const QPointF corner :
             {QPointF(0, 0), QPointF(of.width(), 0), QPointF(0, of.height()), QPointF(of.width(), of.height())})
            corners << of.mapToItem(nullptr, corner);
        // The upright box around the corners, which matters for an item that is rotated.
        return corners.boundingRect();
    };
    // An item from y 80 to 120 inside a clipping one that ends at 100 is seen from 80 to 100.
    // Every ancestor is asked, since the one that clips may be far above the parent.
    QRectF seen = box(item);
    for (const QQuickItem *around = item.parentItem(); around; around = around->parentItem())
        if (around->clip()) seen = seen.intersected(box(*around));
    if (seen.isEmpty()) return {};
    // Accessible boxes are in whole pixels of the screen, not of the window. Rounding goes
    // outwards: 10.4 to 50.2 becomes 10 to 51.
    return seen.translated(window.mapToGlobal(QPoint(0, 0))).toAlignedRect();
}

// A tool offers the actions that it is told of: each must be told once, and a picture or a text, which nobody
// works, offers none of a control's and is never reported dimmed.
void compareActions(QAccessibleInterface &node, const std::string &name) {
    QAccessibleActionInterface *actions = node.actionInterface();
    QStringList names = actions ? actions->actionNames() : QStringList();
    // removeDuplicates() returns how many names it took out, so 0 means that there were no
    // repeats.
    EXPECT_EQ(names.removeDuplicates(), 0) << "an action listed twice: " << name;
    if (node.role() != QAccessible::Graphic && node.role() != QAccessible::StaticText) return;
    EXPECT_FALSE(names.contains(QAccessibleActionInterface::pressAction()) ||
                 names.contains(QAccessibleActionInterface::toggleAction()))
        << "a picture or a text offered as a control: " << name;
    EXPECT_FALSE(node.state().disabled) << "a picture or a text reported dimmed: " << name;
}

// Visits every node under `node` that assistive tools are offered.
void forEachOffered(QAccessibleInterface &node, const std::function<void(QAccessibleInterface &)> &visit) {
    for (int index = 0; index < node.childCount(); ++index) {
        if (QAccessibleInterface *child = node.child(index)) {
            visit(*child);
            forEachOffered(*child, visit);
        }
    }
}

// Tells what assistive tools are told of an item that they are offered, and what is on the screen instead.
void compareWithScreen(QAccessibleInterface &node, const QQuickWindow &window) {
    auto *item = qobject_cast<QQuickItem *>(node.object());
    // What is not drawn at all has no place to compare. An item that is merely cut away by
    // clipping goes on, since it has to be reported as invisible.
    if (!item || !item->isVisible() || item->opacity() <= 0) return;
    const std::string name = node.text(QAccessible::Name).toStdString();
    const QRect seen = seenOnScreen(*item, window);
    EXPECT_EQ(node.rect(), seen) << "reported elsewhere than drawn: " << name;
    EXPECT_EQ(node.state().invisible, seen.isEmpty())
        << (seen.isEmpty() ? "offered as shown, but cut away: " : "drawn, but offered as unseen: ") << name;
    compareActions(node, name);

    const auto *button = qobject_cast<Button *>(item->property("object").value<QObject *>());
    // An item without a Button behind it is judged by its own enabled state alone; with one, both
    // must agree to take taps.
    const bool takesTaps = item->isEnabled() && (!button || button->isInteractable());
    // Only a button offered as ready makes a promise that can be checked here.
    if (node.role() == QAccessible::Button && !node.state().disabled) {
        EXPECT_TRUE(takesTaps) << "offered as a button that takes presses, but takes none: " << name;
    }
}

// A plain text is read out as it is drawn.
void compareNameWithText(QAccessibleInterface &node) {
    const QObject *object = node.object();
    // In other formats the text property may hold markup, which would not match the name that is
    // read out.
    if (node.role() != QAccessible::StaticText || !object || !object->inherits("QQuickText") ||
        object->property("textFormat").toInt() != Qt::PlainText)
        return;
    EXPECT_EQ(node.text(QAccessible::Name), object->property("text").toString())
        << "named apart from what it shows";
}

// A screen reader tells controls apart by their role and name alone, so no two controls that a student can press or
// compare, offered at once, share both.
void expectNamesTellApart(QAccessibleInterface &root) {
    // Keeps all objects under their pair of role and name, so that a clash can list everyone
    // involved.
    std::multimap<std::pair<QAccessible::Role, QString>, QString> found; // with the names of their objects
    forEachOffered(root, [&found](QAccessibleInterface &node) {
        const QAccessible::Role role = node.role();
        const bool isControl = role == QAccessible::Button || role == QAccessible::RadioButton ||
                               role == QAccessible::CheckBox || role == QAccessible::Graphic;
        if (isControl && !node.state().invisible)
            found.emplace(std::pair(role, node.text(QAccessible::Name)),
                          node.object() ? node.object()->objectName() : QString());
    });
    // upper_bound() jumps to the next distinct pair, so three buttons named "OK" give one failure
    // that lists three objects, not three failures.
    for (auto it = found.begin(); it != found.end(); it = found.upper_bound(it->first)) {
        QStringList objects;
        for (auto [same, end] = found.equal_range(it->first); same != end; ++same) objects << same->second;
        EXPECT_EQ(objects.size(), 1) << "controls of role " << it->first.first << " that share the name "
                                     << it->first.second.toStdString() << ": " << objects.join(' ').toStdString();
    }
}

} // namespace

WindowTest::WindowTest() {
    // Runs before the body of the test, which can therefore still choose another language before
    // it calls startApp().
    options()->language = qEnvironmentVariable("COGTRAIN_LANG", "en");
}

WindowTest::~WindowTest() {
    // The window goes first, so that whatever is told while it closes is among the events checked
    // below.
    shown.reset();
    for (const ToldEvents::Told &shown : told.of(QAccessible::ObjectShow))
        EXPECT_FALSE(shown.state.invisible) << "told showing while unseen: " << shown.objectName.toStdString();
    for (const ToldEvents::Told &hidden : told.of(QAccessible::ObjectHide))
        EXPECT_TRUE(hidden.state.invisible) << "told not showing while seen: " << hidden.objectName.toStdString();
    // Judged by the state at the moment of telling: an item that was hidden later may still have
    // held the focus rightly.
    for (const ToldEvents::Told &focus : told.of(QAccessible::Focus)) {
        const bool canHold = !focus.state.invisible && !focus.state.disabled && !focus.name.isEmpty();
        EXPECT_TRUE(canHold) << "told of the focus on " << focus.role << " '" << focus.name.toStdString() << "' ("
                             << focus.objectName.toStdString() << ") at " << focus.rect.x() << "," << focus.rect.y()
                             << " " << focus.rect.width() << "x" << focus.rect.height()
                             << (focus.state.invisible ? ", hidden" : "")
                             << (focus.state.disabled ? ", disabled" : "");
    }
}

void WindowTest::appStarted() {
    shown = std::make_unique<AppWindow>(app->engine);
    // With the window as its context, the connection ends when the window does, and the lambda
    // never finds `shown` empty.
    QObject::connect(&app->engine, &Engine::sceneStarted, shown.get(), [this] {
        EXPECT_THAT(shown->stage().unplacedObjects(), testing::IsEmpty()) << "objects without a view";
    });
    // "1280x720" splits into a width of 1280 and a height of 720.
    const QStringList size = qEnvironmentVariable("COGTRAIN_SIZE", "1600x900").split('x');
    window().setGeometry(0, 0, size.first().toInt(), size.last().toInt());
    window().show();
    window().requestActivate();
    // Items get active focus only in an active window, and keys go to the item that has it, so no
    // test may begin before this.
    if (!QTest::qWaitForWindowActive(&window(), 30000)) throw std::runtime_error("the window did not open");
}

// Rows and columns place their children only when the window is drawn.
void WindowTest::draw() {
    // The spy has to exist before the frame is asked for, or the signal could pass unseen.
    QSignalSpy drawn(&window(), &QQuickWindow::afterAnimating);
    window().update();
    // Runs the event loop until the first signal, so queued events are handled here too. After 30
    // seconds without one it simply goes on.
    drawn.wait(30000);
}

QQuickItem &WindowTest::viewOf(const QString &name) const {
    QQuickItem *found = nullptr;
    forEachItem(*window().contentItem(), [&](QQuickItem &item) {
        // isVisible() is also false when an ancestor is hidden. If several visible items share the
        // name, the last one in the tree is taken.
        if (item.objectName() == name && item.isVisible()) found = &item;
    });
    if (!found) throw std::runtime_error("not on screen: " + name.toStdString());
    return *found;
}

QPoint WindowTest::placeOf(const QString &name) {
    draw();
    const QQuickItem &view = viewOf(name);
    // The middle of the item in the window's coordinates, which is what the mouse events of QTest
    // expect.
    return view.mapToScene(view.boundingRect().center()).toPoint();
}

void WindowTest::press(Button &button) {
    // A tap can end the scene and the button with it, so nothing after the click touches `button`:
    // the name is a copy, and the spy keeps its own count.
    const QString name = button.objectName();
    const QSignalSpy tapped(&button, &Button::tapped);
    const QPoint place = placeOf(name);
    // Nothing is drawn between the two events, so a popup that is still easing in stays where it was found.
    QTest::mouseClick(&window(), Qt::LeftButton, {}, place);
    // None means that something lay on top or that the button took no press; two would mean that
    // one click counted twice.
    if (tapped.size() != 1) throw std::runtime_error("a click at its place did not reach " + name.toStdString());
}

QStringList WindowTest::offeredNames(const QString &objectsNamed) {
    draw();
    QStringList names;
    if (QAccessibleInterface *root = QAccessible::queryAccessibleInterface(&window()))
        forEachOffered(*root, [&](QAccessibleInterface &node) {
            // Compares the beginning only, so "answers" takes in "answers[0]" and "answers[1]";
            // their names come in the order of the tree.
            if (node.object() && node.object()->objectName().startsWith(objectsNamed) && !node.state().invisible)
                names << node.text(QAccessible::Name);
        });
    return names;
}

void WindowTest::act(const QString &name, const QString &action) {
    draw();
    // Takes the way of an assistive tool, without a mouse: a view that can be clicked but does not
    // offer the action makes this throw.
    QAccessibleInterface *offered = QAccessible::queryAccessibleInterface(&viewOf(name));
    QAccessibleActionInterface *actions = offered ? offered->actionInterface() : nullptr;
    if (!actions || !actions->actionNames().contains(action))
        throw std::runtime_error(name.toStdString() + " offers no " + action.toStdString());
    actions->doAction(action);
    // The action may have started a request or a change of scene, which must come to rest before
    // the caller looks.
    settle();
}

void WindowTest::type(const QString &name, const QString &text) {
    // The click gives the field the focus; the next two keys select and delete what it held, so
    // that `text` replaces it and is not added to it.
    QTest::mouseClick(&window(), Qt::LeftButton, {}, placeOf(name));
    QTest::keyClick(&window(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&window(), Qt::Key_Backspace);
    for (const char letter : text.toLatin1()) QTest::keyClick(&window(), letter);
}

// The key goes to whatever has the focus, unlike those of type(), which clicks its field first.
void WindowTest::pressKey(Qt::Key key) {
    QTest::keyClick(&window(), key);
}

void WindowTest::inspect(QQuickItem &item) const {
    if (!item.isVisible()) return;
    const std::string text = item.property("text").toString().toStdString();
    if (item.inherits("QQuickText") && !text.empty()) {
        // Leaves a slack of 2: in an item 100 wide, a text of 101.5 fits and one of 103 spills. A
        // text cut short with an ellipsis stays within its item, so `truncated` is asked as well.
        const bool spills = item.property("contentWidth").toDouble() > item.width() + 2 ||
                            item.property("contentHeight").toDouble() > item.height() + 2;
        EXPECT_FALSE(spills || item.property("truncated").toBool()) << "does not fit: " << text;
    }
    const auto *object = qobject_cast<SceneObject *>(item.property("object").value<QObject *>());
    // Items that show no scene object end here, with only their text checked.
    if (!object) return;
    const std::string name = object->objectName().toStdString();
    EXPECT_TRUE(object->isShown()) << "on screen though hidden: " << name;
    // The cells of a board are exempt from both the least size and the label.
    if (isA(item, "Tappable") && !isA(item, "BoardCell")) {
        // The shorter side decides, so 200 by 50 is too small.
        EXPECT_GE(std::min(item.width(), item.height()), smallestTarget) << "too small: " << name;
        EXPECT_NE(item.property("label").toString(), "") << "without an accessible name: " << name;
    }
}

// The checks run whether or not COGTRAIN_SCREENSHOTS is set; the variable adds the wait for popups
// and the saved picture.
void WindowTest::screenshot(const QString &name) {
    // Adds the name of the screen to each failure reported from the helpers below.
    SCOPED_TRACE(name.toStdString());
    const QDir target(qEnvironmentVariable("COGTRAIN_SCREENSHOTS"));
    const bool isWanted = qEnvironmentVariableIsSet("COGTRAIN_SCREENSHOTS");
    draw();
    if (isWanted) QTest::qWait(260); // popups ease in
    // Brings the layout up to date after the wait, so that the checks and the picture see the same
    // screen.
    draw();
    forEachItem(*window().contentItem(), [this](QQuickItem &item) { inspect(item); });
    if (QAccessibleInterface *root = QAccessible::queryAccessibleInterface(&window())) {
        forEachOffered(*root, [this](QAccessibleInterface &node) {
            compareWithScreen(node, window());
            compareNameWithText(node);
        });
        expectNamesTellApart(*root);
        // Since the last screen: a tool that kept to what it was told knows what is on this one.
        EXPECT_THAT(told.untrueOf(*root), testing::IsEmpty()) << "tools were not told of a change";
        // Must follow the comparison, since a fresh snapshot would agree with the screen whatever
        // had been told. On the first screen nothing has been kept yet, so there the comparison
        // finds nothing untrue.
        told.readAll(*root);
    } else
        ADD_FAILURE() << "the window is not offered to assistive tools";
    if (!isWanted) return;
    // Creates the target folder itself, along with any parents it lacks, since save() does not.
    target.mkpath(".");
    EXPECT_TRUE(window().grabWindow().save(target.filePath(name + ".png")));
}
