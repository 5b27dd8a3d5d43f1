#pragma once

#include "shell/settings.h"

#include <QStringList>

#include <variant>

// A command line that does not start the application: what to print, and the exit code.
struct Farewell {
    QString message;
    int exitCode = 0;
};

// The settings of an INI file (`defaultFile`, unless --config names another), overridden by the options.
std::variant<Settings, Farewell> readSettings(const QStringList &arguments, const QString &defaultFile);
