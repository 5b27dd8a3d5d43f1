/*
 * Loads a JSON object of strings into memory once and writes it back whole, only after a change.
 */
#include "engine/preferences.h"

#include "engine/files.h"
#include "engine/json.h"

#include <QJsonDocument>

Preferences::Preferences(QString filePath) : path(std::move(filePath)) {
    const QJsonObject stored = json::parseObject(readFile(path)).value_or(QJsonObject());
    // A stored value that is not a string becomes empty text here.
    for (auto entry = stored.begin(); entry != stored.end(); ++entry)
        values[entry.key()] = entry.value().toString();
}

void Preferences::set(const QString &key, const QString &value) {
    if (values.contains(key) && values[key] == value) return;
    values[key] = value;
    isChanged = true;
}

void Preferences::save() {
    if (!isChanged) return;
    QJsonObject stored;
    for (const auto &[key, value] : values.asKeyValueRange()) stored[key] = value;
    // When the file is not replaced the flag stays set, so the next save() tries again.
    isChanged = !replaceFile(path, QJsonDocument(stored).toJson());
}
