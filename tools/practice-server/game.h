#pragma once

// What the practice server needs to know of a game. Each file in games/ defines one, in a function named after
// the file: games/tone-chain.cpp has `Game toneChain()`. Beside it, tone-chain.speech.txt is a speech script and
// tone-chain.media.sh a script that gets a folder to fill; both make the files under /media/tone-chain/.

#include "engine/random.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

#include <functional>
#include <optional>

namespace practice {

// A request as it arrived.
struct Received {
    struct Field {
        QString name;
        QByteArray value;
        QString fileName;
        QString contentType;
    };

    QStringList fieldNames() const;
    // Null if the form has no such field.
    const Field *field(const QString &name) const;
    QString value(const QString &name) const;

    QString method;
    QString path;
    QString target; // the path and the query, as sent
    QMap<QString, QString> headers;
    QByteArray body; // of a request that is no form
    std::vector<Field> form;
};

struct LevelOrder {
    // The address of a file that the game's scripts made.
    QString media(const QString &name) const { return host + "/media/" + name; }
    // The language of the student, or "en" for one other than Turkish and Chinese.
    QString spokenLanguage() const { return language == "tr" || language == "zh" ? language : "en"; }
    QString say(const QString &en, const QString &tr, const QString &zh) const {
        return language == "tr" ? tr : language == "zh" ? zh : en;
    }

    int number; // from 1 to the game's `levelCount`
    QString course;
    QString code;
    QString subgameCode;
    QString language;
    QString host;
    Random &random;
};

struct Subgame {
    QString code;
    QString title;
};

struct Game {
    QStringList codes;
    // Gives the level without "id", "number" and "course", which the server adds.
    std::function<QJsonObject(const LevelOrder &)> makeLevel;
    // After the last level the numbers begin again.
    int levelCount = 15;
    int sessionTime = 300;
    QStringList courses{"Elementary", "Basic", "Intermediate", "Advanced", "Expert"};
    // Empty: one subgame, named after the game.
    std::vector<Subgame> subgames;

    // The fields of submit-level in their order. One that ends in "?" may be missing.
    QStringList levelFields{"subgame_course_id", "course_level_id", "level_up", "score",
                            "session_log_id",    "new_session"};
    // What else is wrong with a submit-level form; empty if nothing is.
    std::function<QString(const Received &)> faultOfResult;
    // Whether a result earns the next level. By default "level_up" decides, and a form without it does.
    std::function<bool(const Received &)> passes;
    bool sendsCompletedAsText = false;

    // The file at a path outside the API, such as a configuration file; nothing if the game has none there.
    std::function<std::optional<QByteArray>(const QString &path)> file;
};

const std::vector<Game> &allGames();
// A file that a game's scripts made, such as "tone-chain/first-en.mp3".
std::optional<QByteArray> mediaFile(const QString &name);

} // namespace practice
