/*
 * Turns a code such as "dual-2" into the sentences to show and the name of the clip to play. A
 * fixed table gives the sentences and their closing stop, the last character of the code gives the
 * number of steps back, and the language picks the wording and the clip's suffix.
 */
#include "games/memory/back-tracker/instructions.h"

#include "shell/phrase.h"

#include <array>

namespace back_tracker {
namespace {

constexpr Phrase position{
    .en = u"Remember the positions of the red square. Press P once if the red square is in the same position as it "
          u"was %1 time(s) back",
    .tr = u"Kırmızı karenin yerini aklınızda tutun. Eğer bulunduğu yer %1 sefer önceki ile aynıysa P'ye basın",
    .zh = u"记住红方块的位置。如果红方块的位置与之前%1次的位置相同，则按P一次"};
constexpr Phrase audio{
    .en = u"Remember the sounds of the letters. Press S once if the sound of the letter is the same as it was %1 "
          u"time(s) back",
    .tr = u"Harflere ilişkin sesleri aklınızda tutun. Eğer söylenen harf %1 sefer önceki ile aynıysa S'ye basın",
    .zh = u"记住字母的发音。如果字母的发音与之前%1次的发音相同，则按S一次"};
constexpr Phrase dual{
    .en = u"Remember the positions of the red square and sound of the letters. Press P or S once if the red "
          u"square's position or letter sound is the same as it was %1 time(s) back. Be prepared to press P and S "
          u"together if necessary",
    .tr = u"Krımızı karenin yerini ve harflere ilişkin sesleri aklınızda tutun. Eğer kırmızı karenin bulunduğu yer "
          u"veya söylenen harf %1 sefer önceki ile aynıysa kare için P'ye ses için S'ye basın. Gerektiğinde hem "
          u"P'ye hem de S'ye basmaya hazır bulunun",
    .zh = u"记住红方块的位置和字母的发音。如果红方块的位置或字母发音与之前%1次的位置或发音相同，则按P或S一次。"
          u"如有必要，准备同时按P和S"};

// The stops are kept apart from the sentences because they vary between codes that share a text:
// in English "dual-1" ends with a stop and "dual-2" without one.
constexpr Phrase fullStop{.en = u"."};
constexpr Phrase wideStop{.en = u".", .zh = u"。"};
constexpr Phrase noEnglishStop{.en = u"", .tr = u".", .zh = u"."};

struct Wording {
    const char *code;
    Phrase sentences;
    Phrase ending;
};

// A new code must end in a single digit, since only its last character goes into %1: "dual-10"
// would read "0 time(s) back".
constexpr std::array<Wording, 9> wordings{{
    {"position-1", position, fullStop},
    {"position-2", position, wideStop},
    {"position-3", position, wideStop},
    {"audio-1", audio, fullStop},
    {"audio-2", audio, fullStop},
    {"audio-3", audio, fullStop},
    {"dual-1", dual, fullStop},
    {"dual-2", dual, noEnglishStop},
    {"dual-3", dual, noEnglishStop},
}};

// Ends the clip's name, so "audio-3" gives "back-tracker/audio_3" in English and
// "back-tracker/audio_3Zh" in Chinese.
constexpr Phrase clipSuffix{.en = u"", .tr = u"Tr", .zh = u"Zh"};

} // namespace

std::optional<Instruction> instructionFor(const QString &code, const QString &game_lang) {
    // The whole code must match, including its case.
    for (const Wording &wording : wordings)
        if (code == wording.code)
            return Instruction{wording.sentences.in(game_lang).arg(code.back()) + wording.ending.in(game_lang),
                               "back-tracker/" + QString(code).replace('-', '_') + clipSuffix.in(game_lang)};
    return std::nullopt;
}

} // namespace back_tracker
