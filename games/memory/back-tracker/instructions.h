#pragma once

#include <QString>

#include <optional>

namespace back_tracker {

// What the student reads and hears before a block.
struct Instruction {
    QString text;
    QString clip;
};

// For the codes "position-1" to "dual-3"; nothing for any other.
std::optional<Instruction> instructionFor(const QString &code, const QString &game_lang);

} // namespace back_tracker
