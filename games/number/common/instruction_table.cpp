/*
 * Reads the instruction table from JSON and looks up a text by round type and language.
 */
#include "games/number/common/instruction_table.h"

namespace APIServer {

bool DataInstructionTrans::readMembers(const QJsonObject &object) {
    const QStringList types = QString("A A1 A2 B B1 B2 C C1 C2 D D1 D2 D2_shape D2_dot D3 D4 E E1 E2 F F1 F2 "
                                      "G G1 G2 H H1 H2 J J1 J2 I I1 I2 M M1 N N1 P P1 Q Q1 R R1 L L1 K K1 K2 K3")
                                  .split(' ');
    // Stops at the first entry that fails to read. A key outside the list above is ignored, so a
    // new round type must be added there.
    return std::ranges::all_of(
        types, [&](const QString &type) { return json::readIfPresent(object[type], byType[type]); });
}

QString DataInstructionTrans::getIntrustion(const QString &type, const QString &game_lang) const {
    // An unknown type yields a blank Instruction, hence an empty text.
    const Instruction instruction = byType.value(type);
    if (game_lang == "en") return instruction.en;
    if (game_lang == "tr") return instruction.tr;
    if (game_lang == "zh") return instruction.zh;
    if (game_lang == "ar-sa" || game_lang == "ar_sa") return instruction.ar_sa;
    return {};
}

} // namespace APIServer
