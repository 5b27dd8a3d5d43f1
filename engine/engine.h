#pragma once

#include "engine/http.h"
#include "engine/platform.h"
#include "engine/preferences.h"

#include <QImage>
#include <QObject>

#include <map>

class Scene;

struct SceneDefinition {
    QString view; // its QML file, by its path in the tree
    std::function<void(Scene &)> build;
};

// Runs one scene at a time, frame by frame, and gives it the outside world.
class Engine : public QObject {
    Q_OBJECT

public:
    static constexpr float longestFrame = 1.0F / 3;

    explicit Engine(Platform world);
    ~Engine() override;

    void defineScene(int index, SceneDefinition definition) { definitions[index] = std::move(definition); }
    // The scene changes before the next frame; of several requests the last wins.
    void loadScene(int index) { requested = index; }
    bool isSceneRequested() const { return requested.has_value(); }
    Scene *scene() const { return current.get(); }
    void closeScene();

    void frame(float dt);
    void focusChanged();
    // No frames run and nothing sounds while the application is suspended.
    void setSuspended(bool suspended);
    bool isSuspended() const { return suspendedNow; }

    Random &random() const { return *platform.random; }
    SoundDevice &sound() const { return *platform.sound; }
    bool isNetworkReachable() const { return platform.system->isNetworkReachable(); }
    // Opens an http or https address in the system's handler.
    void openAddress(const QString &address) const;
    QString dataFile(const QString &name) const { return platform.dataFolder + '/' + name; }

    // A built-in clip, ready at once: "tone-chain/clip1" is the line "clip1" of that folder's speech.txt.
    Clip clip(const QString &name) const;
    // A long built-in clip, which is kept compressed: the line "name.mp3".
    Task<Clip> decodeClip(QString name) const;
    // Plain GETs without headers. A failure is logged and gives an empty clip or a null image.
    Task<Clip> fetchClip(QString address);
    Task<QImage> fetchImage(QString address);

    Platform platform;
    Preferences preferences;
    Http http;

signals:
    void sceneEnding();
    void sceneStarted();
    void suspendedChanged();

private:
    void changeScene();
    Task<Clip> decode(QString name, QByteArray compressed) const;

    std::map<int, SceneDefinition> definitions;
    std::optional<int> requested;
    std::unique_ptr<Scene> current;
    bool suspendedNow = false;
};
