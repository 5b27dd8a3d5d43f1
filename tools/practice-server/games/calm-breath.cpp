// calm-breath's configuration file, which gives each level its type, and the streams of the six types.

#include "tools/practice-server/game.h"

#include <QJsonDocument>
#include <QRegularExpression>

namespace practice {
namespace {

constexpr int levelCount = 15;

// A level's number is its index, so the first entry is never used.
QByteArray configuration() {
    const QStringList types{"Body", "Balloon", "Increasing rings", "Particles", "Idea 1", "Idea 3"};
    QJsonArray levels{QJsonObject{{"type", types.first()}}};
    for (int index = 0; index < levelCount; ++index) levels << QJsonObject{{"type", types[index % types.size()]}};
    return QJsonDocument(QJsonObject{{"level", levels}}).toJson();
}

// The videos have no words, so the Chinese folder holds the same ones. The sixth alone lies outside /vod.
std::optional<QByteArray> file(const QString &path) {
    if (path == "/uploads/game/json/Belly-B/JsonFileCongifBellyb.json") return configuration();

    static const QRegularExpression stream(
        R"(^(/vod)?/_definst_/mp4:StreamingAssets(?:/cn)?/type-0([1-6])-breath\.mp4/(\w+\.(?:m3u8|ts))$)");
    const QRegularExpressionMatch match = stream.match(path);
    if (!match.hasMatch() || match.captured(1).isEmpty() != (match.captured(2) == "6")) return std::nullopt;
    return mediaFile("calm-breath/" + match.captured(2) + '/' + match.captured(3));
}

} // namespace

Game calmBreath() {
    return {.codes = {"calm-breath"},
            .makeLevel = [](const LevelOrder &) { return QJsonObject(); },
            .levelCount = levelCount,
            .file = file};
}

} // namespace practice
