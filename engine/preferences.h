#pragma once

#include <QMap>
#include <QString>

// The persistent store of strings. Changes reach the disk at save(), which the engine calls between scenes and
// when the application is suspended or ends, so that no frame of a game waits for a write.
class Preferences {
public:
    explicit Preferences(QString filePath);
    ~Preferences() { save(); }
    Q_DISABLE_COPY_MOVE(Preferences)

    // An absent key reads as empty text.
    QString get(const QString &key) const { return secrets.value(key, values.value(key)); }
    void set(const QString &key, const QString &value);

    bool flag(const QString &key) const { return get(key) == "true"; }
    void setFlag(const QString &key, bool value) { set(key, value ? "true" : "false"); }

    // Keeps a value for this run only; it is never written.
    void setSecret(const QString &key, const QString &value) { secrets[key] = value; }

    void save();

private:
    QString path;
    QMap<QString, QString> values;
    QMap<QString, QString> secrets;
    bool isChanged = false;
};
