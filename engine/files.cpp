/*
 * Reads and writes whole files; a write goes to a temporary file that replaces the old one only on
 * commit.
 */
#include "engine/files.h"

#include "engine/log.h"

#include <QDir>
#include <QSaveFile>

QByteArray readFile(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool replaceFile(const QString &path, const QByteArray &bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    // A short write never reaches commit(), so the old file stays.
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit()) return true;
    qCWarning(engineLog) << "cannot write" << path << file.errorString();
    return false;
}
