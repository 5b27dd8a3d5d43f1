#pragma once

#include <QHash>
#include <QObject>
#include <QPointF>
#include <QSizeF>
#include <QVariantMap>

class Scene;

// From back to front. A blocker or popup that is showing covers every layer behind it, and whatever opened
// before it in its own layer.
enum class Layer { Play, Shade, Popup, Loading, Alert, Connection, Exit, ExitPopup };

// What an animator state does to the object that plays it. An effect is for the view alone.
enum class Motion { Open, Close, Effect };
using AnimatorStates = QHash<QString, Motion>;

// Something on the screen, with a name that is unique in its scene. Controllers change it; QML finds it by its
// name and shows it. A plain one is a panel: it groups other objects, which show only while it does.
class SceneObject : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool shown READ isShown NOTIFY shownChanged)
    Q_PROPERTY(bool exposed READ isExposed NOTIFY exposedChanged)
    Q_PROPERTY(double depth READ depth NOTIFY shownChanged)
    Q_PROPERTY(QVariantMap look READ look NOTIFY lookChanged)
    Q_PROPERTY(QPointF position READ position NOTIFY moved)
    Q_PROPERTY(QSizeF size READ size NOTIFY moved)
    Q_PROPERTY(double scale READ scale NOTIFY moved)
    Q_PROPERTY(double rotation READ rotation NOTIFY moved)
    Q_PROPERTY(double opacity READ opacity NOTIFY moved)

public:
    SceneObject(SceneObject &parent, const QString &name, AnimatorStates animator = {});
    ~SceneObject() override;

    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    void setVisible(bool on);
    // Its own switch, whatever its parents and its animator say.
    bool isVisible() const { return visible; }
    // Visible and not closed by its animator, and so are all its parents.
    bool isShown() const { return shown; }
    // Shown and not covered: only then does it take input or reach assistive tools.
    bool isExposed() const { return exposed; }

    // Plays one of the animator states that it was made with.
    void play(const QString &state);

    // Brings it and its children in front of their parent's layer.
    void setLayer(Layer own);
    double depth() const;

    // Further values for its view, such as a colour or a mark.
    void setLook(const QString &key, const QVariant &value);
    const QVariantMap &look() const { return looks; }

    // In game coordinates: the origin in the centre, y upward, degrees anticlockwise.
    void setPosition(QPointF value) { assign(centre, value, &SceneObject::moved); }
    void setSize(QSizeF value) { assign(extent, value, &SceneObject::moved); }
    void setScale(double value) { assign(factor, value, &SceneObject::moved); }
    void setRotation(double value) { assign(angle, value, &SceneObject::moved); }
    void setOpacity(double value) { assign(alpha, value, &SceneObject::moved); }
    QPointF position() const { return centre; }
    QSizeF size() const { return extent; }
    double scale() const { return factor; }
    double rotation() const { return angle; }
    double opacity() const { return alpha; }

    // Whether the scene's QML must place it.
    virtual bool needsView() const { return true; }

signals:
    void shownChanged();
    void exposedChanged();
    void lookChanged();
    void moved();
    void played(const QString &state);

protected:
    explicit SceneObject(Scene *root) : owner(root) {}

    Scene &scene() const { return *owner; }
    void setOpen(bool on);
    void makeBlocking() { blocks = true; }

    template <class T, class Self> void assign(T &field, const T &value, void (Self::*signal)()) {
        if (field == value) return;
        field = value;
        emit(static_cast<Self *>(this)->*signal)();
    }

    // Brings `shown` and `exposed` up to date for it and all below it.
    void refresh();

private:
    bool refreshShown();
    void refreshExposed();
    double topCover() const;
    template <class Visit> void forEachChild(Visit visit) const;

    Scene *owner;
    SceneObject *above = nullptr;
    AnimatorStates states;
    QVariantMap looks;
    QPointF centre;
    QSizeF extent{0, 0};
    double factor = 1;
    double angle = 0;
    double alpha = 1;
    Layer layer = Layer::Play;
    int openedAs = 0;
    bool visible = true;
    bool open = true;
    bool shown = true;
    bool exposed = true;
    bool blocks = false;
};
