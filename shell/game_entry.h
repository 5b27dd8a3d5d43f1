#pragma once

#include <QStringList>

#include <functional>

class Scene;
class Shell;

// What the launcher hands to a game together with the reply of choose-course.
struct Launch {
    QString code;
    int gameId = 0;
    int subGameId = 0;
    int coursesId = 0;
    int sessionTime = 0;
    int scoredefault = 0;
};

// All that the shell knows of a game. Each game exports one, and app/games.txt lists them.
struct GameEntry {
    QStringList codes;
    int scene = 0;
    QString view;
    std::function<void(Scene &, Shell &)> build;
    // Writes the game's launch state; false, with nothing changed, if the reply cannot be read.
    std::function<bool(Shell &, const Launch &, const QByteArray &reply)> launch;
    // The completion flag that the exit buttons read; empty for a game whose flag they do not read.
    std::function<bool(Shell &)> isComplete;
};
