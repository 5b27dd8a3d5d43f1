#pragma once

#include "tests/support/app_test.h"
#include "tests/support/told_events.h"
#include "ui/app_window.h"

class QQuickItem;

// An AppTest in a real window. Taps are pointer events at the objects' places on screen, and typing is key
// events, so a button that is covered, off screen or not placed fails the test, as does any QML warning.
// The fixture's name must end in "Window": CTest runs those on a display of their own.
//
// COGTRAIN_SIZE (1024x768) sets the window's size, COGTRAIN_LANG the server's language, and COGTRAIN_SCREENSHOTS
// the folder that screenshot() writes to. An assistive tool listens to every test, which fails if the tool is told
// of the focus on an item that is hidden, disabled or has no name. tools/screenshots runs every test whose name
// starts with "Gallery".
class WindowTest : public AppTest {
public:
    WindowTest();
    ~WindowTest() override;

    void type(const QString &name, const QString &text) override;
    void pressKey(Qt::Key key) override;

    // Checks the screen for cut-off text, small targets and views that differ from their objects, and saves it.
    void screenshot(const QString &name);

    // The names that assistive tools are offered for the shown views of objects whose names start so, in their
    // order.
    QStringList offeredNames(const QString &objectsNamed);
    // Works an object's view as an assistive tool does, by an action that the view offers.
    void act(const QString &name, const QString &action);

    QQuickWindow &window() const { return shown->window(); }
    // What the assistive tool was told.
    ToldEvents told;
    // The middle of an object's view, in the window, once nothing is moving into place any more.
    QPoint placeOf(const QString &name);

protected:
    void appStarted() override;
    void appEnding() override { shown.reset(); }
    void press(Button &button) override;

private:
    void draw();
    QQuickItem &viewOf(const QString &name) const;
    void inspect(QQuickItem &item) const;

    std::unique_ptr<AppWindow> shown;
};
