#pragma once

#include "engine/json.h"

#include <QHash>

namespace APIServer {

struct Instruction {
    QString en;
    QString tr;
    QString ar_sa;
    QString zh;
    JSON_MEMBERS(en, tr, ar_sa, zh)
};

// The instruction of each round type in four languages. It travels inside a game's configuration file.
class DataInstructionTrans {
public:
    bool readMembers(const QJsonObject &object);

    // Empty when the table has no entry for this very type and language; there is no fallback to English.
    QString getIntrustion(const QString &type, const QString &game_lang) const;

private:
    QHash<QString, Instruction> byType;
};

} // namespace APIServer
