/*
 * Puts the games' own functions into one list and gives request handling its media files and form
 * fields. practice_games.inc is read twice under different meanings of GAME, first to declare the
 * functions and then to call them, so both passes name the same games.
 */
#include "tools/practice-server/game.h"

#include <QDir>

namespace practice {

#define GAME(name) Game name();
#include "practice_games.inc"
#undef GAME

const std::vector<Game> &allGames() {
    static const std::vector<Game> games{
#define GAME(name) name(),
#include "practice_games.inc"
#undef GAME
    };
    return games;
}

std::optional<QByteArray> mediaFile(const QString &name) {
    const QString folder = QDir::cleanPath(PRACTICE_MEDIA_FOLDER) + '/';
    // Cleaning resolves "..", so a name that leads out of the folder fails the prefix check below.
    QFile file(QDir::cleanPath(folder + name));
    if (!file.fileName().startsWith(folder) || !file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
}

QStringList Received::fieldNames() const {
    QStringList names;
    for (const Field &each : form) names << each.name;
    return names;
}

const Received::Field *Received::field(const QString &name) const {
    const auto found = std::ranges::find(form, name, &Field::name);
    return found == form.end() ? nullptr : &*found;
}

QString Received::value(const QString &name) const {
    return field(name) ? QString::fromUtf8(field(name)->value) : QString();
}

} // namespace practice
