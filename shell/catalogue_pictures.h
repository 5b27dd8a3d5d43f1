#pragma once

// Which picture each menu shows for a code of the catalogue.

#include "shell/phrase.h"

#include <optional>

// A game's drawing, and the title that goes with it.
struct Logo {
    QString picture;
    Phrase title;
};

std::optional<Logo> gameLogo(const QString &code);
QString subgameIcon(const QString &code);
QString courseListLogo(const QString &code);
// The name of a course button's picture; none for a title that has no picture of its own.
QString coursePicture(const QString &title, bool completed);
