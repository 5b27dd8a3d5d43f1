/*
 * Holds at most one scene and moves it on frame by frame. A requested scene is built at the start
 * of the next frame that runs, so a request made during an update does not destroy the scene that
 * is still running. Clips and pictures are fetched or decoded by tasks that a routine awaits.
 */
#include "engine/engine.h"

#include "engine/files.h"
#include "engine/log.h"
#include "engine/scene.h"

Engine::Engine(Platform world) : platform(std::move(world)), preferences(platform.preferencesFile) {}

// Closed here, while the preferences and the platform that the scene refers to still exist.
Engine::~Engine() {
    closeScene();
}

void Engine::closeScene() {
    if (!current) return;
    emit sceneEnding();
    current.reset();
}

void Engine::changeScene() {
    // The request is cleared before anything else, so an unknown index is reported once while the
    // current scene goes on, and build() or start() may already request another scene.
    const auto definition = definitions.find(*std::exchange(requested, std::nullopt));
    if (definition == definitions.end()) {
        qCCritical(engineLog) << "a scene that does not exist was asked for";
        return;
    }
    closeScene();
    preferences.save();
    current = std::make_unique<Scene>(*this, definition->first, definition->second.view);
    definition->second.build(*current);
    current->start();
    emit sceneStarted();
}

void Engine::frame(float dt) {
    if (suspendedNow || http.isBlocking()) return;
    if (requested) changeScene();
    // After a stall of 2 seconds the scene is given a step of 1/3, not of 2.
    if (current) current->frame(std::min(dt, longestFrame));
}

void Engine::focusChanged() {
    if (current) current->focusChanged();
}

void Engine::setSuspended(bool suspended) {
    if (std::exchange(suspendedNow, suspended) == suspended) return;
    platform.sound->setPaused(suspended);
    preferences.save();
    focusChanged();
    emit suspendedChanged();
}

void Engine::openAddress(const QString &address) const {
    if (isWebAddress(address))
        platform.system->openAddress(address);
    else
        qCWarning(engineLog) << "not an http or https address:" << address;
}

Clip Engine::clip(const QString &name) const {
    return Clip::fromFile(platform.clipFolder + '/' + name + ".wav", name);
}

Task<Clip> Engine::decodeClip(QString name) const {
    const QByteArray compressed = readFile(platform.clipFolder + '/' + name + ".mp3");
    if (compressed.isEmpty()) qCCritical(engineLog) << "missing clip" << name;
    // The file is read at once, not in a coroutine; decode() takes both arguments by value, so
    // they outlive this call while it waits.
    return decode(std::move(name), compressed);
}

Task<Clip> Engine::decode(QString name, QByteArray compressed) const {
    Clip decoded;
    if (!compressed.isEmpty()) {
        const std::unique_ptr<Decoding> decoding = sound().decode(compressed);
        while (!decoding->samples()) co_await nextFrame();
        decoded.samples = *decoding->samples();
    }
    // Empty input skips the decoder and ends here too, with an empty clip that still bears its
    // name.
    if (decoded.isEmpty()) qCWarning(engineLog) << "Error: unreadable sound" << name;
    decoded.name = name;
    co_return decoded;
}

Task<Clip> Engine::fetchClip(QString address) {
    const Reply reply = co_await http.get(address);
    if (reply.failed()) {
        qCWarning(engineLog).noquote() << "Error:" << reply.error;
        co_return Clip();
    }
    co_return co_await decode(address, reply.body);
}

Task<QImage> Engine::fetchImage(QString address) {
    const Reply reply = co_await http.get(address);
    const QImage image = reply.failed() ? QImage() : QImage::fromData(reply.body);
    if (image.isNull())
        qCWarning(engineLog).noquote() << "Error:" << (reply.failed() ? reply.error : "unreadable picture");
    co_return image;
}
