/*
 * Swaps the view on screen as the engine's scenes start and end, looks up scene objects by name
 * and turns markup into text. A start sets the scene and language before the view is created; an
 * end destroys the view before the scene is let go. The names looked up in between show which
 * objects still lack a view.
 */
#include "ui/stage.h"

#include "engine/engine.h"
#include "engine/log.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>

void Stage::follow(Engine &followed) {
    engine = &followed;
    connect(engine, &Engine::sceneEnding, this, &Stage::takeDown);
    connect(engine, &Engine::sceneStarted, this, &Stage::putUp);
    // A scene that started before the connections were made would otherwise not be put up.
    if (engine->scene()) putUp();
}

void Stage::takeDown() {
    view.reset();
    placed.clear();
    scene = nullptr;
}

void Stage::putUp() {
    scene = engine->scene();
    connect(scene, &Scene::coverChanged, this, &Stage::coverChanged);
    language = engine->preferences.get("game_lang");
    emit languageChanged();
    emit coverChanged();

    QQmlComponent component(qmlEngine(ground), QUrl("qrc:/" + scene->view));
    view.reset(component.createWithInitialProperties({{"parent", QVariant::fromValue(ground)}}));
    if (!view) qCCritical(engineLog).noquote() << component.errorString();
}

QVariant Stage::find(const QString &name) {
    // An empty name gets null with no error logged.
    if (name.isEmpty()) return QVariant::fromValue(nullptr);
    SceneObject *object = scene ? scene->find(name) : nullptr;
    if (!object) qCCritical(engineLog) << "the scene has no object named" << name;
    placed.insert(name);
    return QVariant::fromValue(static_cast<QObject *>(object));
}

QStringList Stage::unplacedObjects() const {
    QStringList names;
    for (const SceneObject *object : scene->objects())
        if (object->needsView() && !placed.contains(object->objectName())) names << object->objectName();
    return names;
}

QString Stage::richText(const QString &markup) {
    // Markup sizes are for a smaller canvas than ours.
    constexpr double unitsPerSize = 1.7;
    static const QRegularExpression size("&lt;size=(\\d+)&gt;");
    static const QRegularExpression closing("&lt;/(size|color)&gt;");

    // Escaping comes first so that brackets in the text stay text; the patterns match the escaped
    // form.
    QString rich = markup.toHtmlEscaped();
    // Each pass replaces every copy of one tag, so the loop ends; size 30 becomes 51px.
    for (auto match = size.match(rich); match.hasMatch(); match = size.match(rich))
        rich.replace(
            match.captured(),
            QString("<span style='font-size:%1px'>").arg(qRound(match.captured(1).toInt() * unitsPerSize)));
    return rich.replace("&lt;color=red&gt;", "<span style='color:#C62828'>")
        .replace(closing, "</span>")
        .replace('\n', "<br>");
}

QString Stage::bareText(const QString &markup) {
    static const QRegularExpression tag("</?(size|color)[^>]*>");
    // Line breaks and runs of spaces become single spaces.
    return QString(markup).remove(tag).simplified();
}
