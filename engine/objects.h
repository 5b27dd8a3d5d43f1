#pragma once

// The kinds of scene object. They are value members of the component that drives them, each declared after
// its parent:
//
//     Popup popUpLevelup{scene, "popUpLevelup"};
//     Button btnNextLevel{popUpLevelup, "btnNextLevel"};

#include "engine/scene_object.h"

#include <QDeadlineTimer>
#include <QImage>

#include <functional>
#include <vector>

enum class Font { Latin, Chinese };

class Text : public SceneObject {
    Q_OBJECT
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    Q_PROPERTY(bool markup READ isMarkup NOTIFY textChanged)
    Q_PROPERTY(bool chineseFont READ hasChineseFont NOTIFY fontChanged)

public:
    using SceneObject::SceneObject;

    // Shown letter for letter.
    void setText(const QString &plain) { write(plain, false); }
    // For our own messages only: <size=30> and <color=red> take effect.
    void setMarkup(const QString &marked) { write(marked, true); }
    const QString &text() const { return content; }
    bool isMarkup() const { return markup; }

    void setFont(Font value) { assign(font, value, &Text::fontChanged); }
    bool hasChineseFont() const { return font == Font::Chinese; }

signals:
    void textChanged();
    void fontChanged();

private:
    void write(const QString &text, bool asMarkup);

    QString content;
    bool markup = false;
    Font font = Font::Latin;
};

// A text for developers that may give the answer away. No view can show it.
class DiagnosticText : public Text {
    Q_OBJECT

public:
    DiagnosticText(SceneObject &parent, const QString &name) : Text(parent, name) { hide(); }
    bool needsView() const override { return false; }
};

// Shows a drawing of ours by its name (its path in the tree without ".svg"), or pixels.
class Picture : public SceneObject {
    Q_OBJECT
    Q_PROPERTY(QString picture READ picture NOTIFY pictureChanged)
    Q_PROPERTY(QImage image READ image NOTIFY pictureChanged)

public:
    using SceneObject::SceneObject;

    void setPicture(const QString &name);
    void setImage(const QImage &image);
    const QString &picture() const { return drawing; }
    const QImage &image() const { return pixels; }

signals:
    void pictureChanged();

private:
    QString drawing;
    QImage pixels;
};

class Button : public Text {
    Q_OBJECT
    Q_PROPERTY(bool interactable READ isInteractable NOTIFY interactableChanged)
    Q_PROPERTY(QString picture READ picture NOTIFY pictureChanged)

public:
    using Text::Text;

    // Handlers run in the order in which they were added.
    void onTap(std::function<void()> handler) { handlers.push_back(std::move(handler)); }
    template <class Owner> void onTap(Owner *receiver, void (Owner::*action)()) {
        onTap([receiver, action] { (receiver->*action)(); });
    }

    void setInteractable(bool on) { assign(interactable, on, &Button::interactableChanged); }
    bool isInteractable() const { return interactable; }
    void setPicture(const QString &name) { assign(drawing, name, &Button::pictureChanged); }
    const QString &picture() const { return drawing; }

    bool canBeTapped() const;
    // What the view reports. A tap on a button that is hidden, covered or inert does nothing.
    Q_INVOKABLE void tap();
    Q_INVOKABLE void pointerDown();

signals:
    void interactableChanged();
    void pictureChanged();
    void tapped();
    // `clickCount` is the number of presses in quick succession, this one included.
    void pressed(int clickCount);

private:
    friend class Grid;
    std::vector<std::function<void()>> handlers;
    QString drawing;
    QDeadlineTimer doubleTap;
    int clicks = 0;
    bool interactable = true;
    bool isRetired = false;
};

class Input : public Text {
    Q_OBJECT
    Q_PROPERTY(QString placeholder READ placeholder NOTIFY placeholderChanged)

public:
    using Text::Text;

    void setPlaceholder(const QString &text) { assign(hint, text, &Input::placeholderChanged); }
    const QString &placeholder() const { return hint; }

    // What the view reports.
    Q_INVOKABLE void edit(const QString &typed) { setText(typed); }

signals:
    void placeholderChanged();

private:
    QString hint;
};

// Dims and blocks what lies behind it. It starts hidden and needs no view.
class Blocker : public SceneObject {
    Q_OBJECT

public:
    Blocker(SceneObject &parent, const QString &name, Layer own = Layer::Shade, AnimatorStates animator = {});
    bool needsView() const override { return false; }
};

// How assistive tools are told of a popup: a dialog waits for the student, an alert goes away by itself.
enum class Announced { AsDialog, AsAlert };

// A card that blocks what lies behind it. It starts closed. Besides the states that it is given, it knows
// "popUpOption-Start", "popUpOption-Back" and "popUpOption-reStart".
class Popup : public SceneObject {
    Q_OBJECT
    Q_PROPERTY(bool alert READ isAlert NOTIFY announcedChanged)

public:
    Popup(SceneObject &parent, const QString &name, Layer own = Layer::Popup, AnimatorStates animator = {});

    void open() { play("popUpOption-Start"); }
    void close() { play("popUpOption-Back"); }
    void closesOn(Button &button) { button.onTap(this, &Popup::close); }

    void announceAs(Announced how) { assign(announced, how, &Popup::announcedChanged); }
    bool isAlert() const { return announced == Announced::AsAlert; }

signals:
    void announcedChanged();

private:
    Announced announced = Announced::AsDialog;
};
