#pragma once

#include <QByteArray>
#include <QString>

// A file's bytes; none if it cannot be read.
QByteArray readFile(const QString &path);

// Replaces a file with a complete new one or leaves it as it was, and makes its folder if need be.
// A failure is logged.
bool replaceFile(const QString &path, const QByteArray &bytes);
