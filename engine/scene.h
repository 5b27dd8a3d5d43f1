#pragma once

#include "engine/scene_object.h"

#include <QSet>

#include <memory>
#include <vector>

class Component;
class Engine;

// One screen: the root of its objects and the owner of its components. Their routines, requests, sounds and
// devices all end with it.
class Scene : public SceneObject {
    Q_OBJECT

public:
    Scene(Engine &host, int buildIndex, QString qmlFile);
    ~Scene() override;

    // Makes a component, passing the scene as the first argument.
    template <class T, class... Arguments> T &add(Arguments &&...arguments) {
        auto component = std::make_unique<T>(*this, std::forward<Arguments>(arguments)...);
        T &added = *component;
        owned.push_back(std::move(component));
        return added;
    }

    template <class T> T *component() const {
        for (Component *candidate : components)
            if (auto *found = dynamic_cast<T *>(candidate)) return found;
        return nullptr;
    }

    SceneObject *find(const QString &name) const { return named.value(name); }
    QList<SceneObject *> objects() const { return named.values(); }

    // The depth of the foremost blocker or popup; 0 when nothing is covered.
    double coverDepth() const { return cover; }
    // Another scene has been asked for.
    bool isLeaving() const;

    // The duration of the current frame, or between frames that of the last.
    float frameTime() const { return dt; }
    // Whether the key went down in this frame.
    bool keyDown(Qt::Key key) const { return keys.contains(key); }
    void pressKey(Qt::Key key) { keys.insert(key); }

    Engine &engine;
    const int index;
    const QString view;

signals:
    void coverChanged();
    void frameEnded();

private:
    friend class Component;
    friend class Engine;
    friend class SceneObject;

    void start();
    void frame(float duration);
    void focusChanged();

    QMap<QString, SceneObject *> named;
    std::vector<Component *> components;
    std::vector<std::unique_ptr<Component>> owned;
    QSet<Qt::Key> keys;
    double cover = 0;
    int openings = 0;
    qint64 frameNumber = 0;
    float dt = 0;
};
