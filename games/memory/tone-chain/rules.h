#pragma once

// What tone-chain's items and slots are, apart from the screen.

#include "shell/phrase.h"
#include "shell/records.h"

#include <array>

namespace APIServer {
using DataJsonRS = LevelReply<DataLevel>;
}

namespace tone_chain {

constexpr int mostSlots = 5;
constexpr int mostIndicators = 5;

enum class Kind { Numbers, Alphabets, Colours };
std::optional<Kind> kindOf(const QString &name);

struct Colour {
    const char *key;
    Phrase name;
};

constexpr std::array<Colour, 7> colours{{
    {"Black", {u"Black", u"Siyah", u"黑色"}},
    {"Blue", {u"Blue", u"Mavi", u"蓝色"}},
    {"Green", {u"Green", u"Yeşil", u"绿色"}},
    {"Orange", {u"Orange", u"Turuncu", u"橙色"}},
    {"Purple", {u"Purple", u"Mor", u"紫色"}},
    {"Red", {u"Red", u"Kırmızı", u"红色"}},
    {"Yellow", {u"Yellow", u"Sarı", u"黄色"}},
}};

// The clip of each of the 43 item keys in a language, by key.
QHash<QString, QString> itemClips(const QString &game_lang);
QString listenClip(const QString &game_lang);

// Why a round cannot be played; empty if it can. A level is played without such rounds.
QString faultOfRound(const APIServer::DataRounds &round);
// Why a level cannot be played; empty if it can, that is if one of its rounds can.
QString faultOf(const APIServer::DataLevel &level);

} // namespace tone_chain
