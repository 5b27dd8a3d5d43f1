/*
 * Builds the clip paths of the items and checks a level's rounds before play. A faulty round only
 * drops out, and a level is refused when none is left.
 */
#include "games/memory/tone-chain/rules.h"

#include "games/cycle/playable_rounds.h"

namespace tone_chain {
namespace {

// The suffix sets the language, so key "5" in zh gives "tone-chain/clip5Zh".
QString clipName(const QString &key, const QString &game_lang) {
    return "tone-chain/clip" + key + Phrase{.en = u"", .tr = u"Tuk", .zh = u"Zh"}.in(game_lang);
}

} // namespace

std::optional<Kind> kindOf(const QString &name) {
    if (name == "numbers") return Kind::Numbers;
    if (name == "alphabets") return Kind::Alphabets;
    if (name == "colours") return Kind::Colours;
    return std::nullopt;
}

QHash<QString, QString> itemClips(const QString &game_lang) {
    QHash<QString, QString> clips;
    for (int number = 1; number <= 10; ++number)
        clips[QString::number(number)] = clipName(QString::number(number), game_lang);
    for (const Colour &colour : colours) clips[colour.key] = clipName(colour.key, game_lang);
    for (char code = 'A'; code <= 'Z'; ++code) {
        const QString letter = QChar(code);
        // Letters have clips of their own in zh alone; other languages share those under "cycle/",
        // such as "cycle/clipA".
        clips[letter] = game_lang == "zh" ? clipName(letter, game_lang) : "cycle/clip" + letter;
    }
    return clips;
}

QString listenClip(const QString &game_lang) {
    return clipName("listen", game_lang);
}

// The slot count is checked first, so 6 slots are reported even if a kind is unknown too;
// otherwise the first unknown kind is named.
QString faultOfRound(const APIServer::DataRounds &round) {
    if (round.no_items.empty() || round.no_items.size() > mostSlots)
        return QString("it has %1 slots").arg(round.no_items.size());
    for (const QString &kind : round.no_items)
        if (!kindOf(kind)) return "a slot is of the unknown kind \"" + kind + '"';
    return {};
}

QString faultOf(const APIServer::DataLevel &level) {
    if (level.rounds.empty()) return "it has no rounds";
    return faultOfEveryRound(level.rounds, faultOfRound);
}

} // namespace tone_chain
