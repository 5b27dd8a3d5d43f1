#pragma once

// digit-flash's levels and how an answer is read, apart from the screen.

#include "engine/random.h"
#include "shell/records.h"

#include <QPoint>
#include <QStringList>

namespace APIServer {

struct DataRoundsTK {
    QString option;
    QString sound;
    int no_items = 0;
    QString answer;
    std::vector<QString> items;
    JSON_MEMBERS(option, sound, no_items, answer, items)
};

struct DataLevelTK {
    int id = 0;
    int number = 0;
    QString type;
    int timing = 0;
    QString course;
    std::vector<DataRoundsTK> rounds;
    JSON_MEMBERS(id, number, type, timing, course, rounds)
};

using DataJsonTK = LevelReply<DataLevelTK>;

} // namespace APIServer

namespace digit_flash {

constexpr int mostSlots = 7;

// The text that is compared with a round's answer. In a level of type "N" the entries count as numbers, of any
// length, and their order does not matter.
QString answerText(QStringList entries, const QString &type);

// Where the next number shows.
QPoint drawPlace(Random &random);

// Why a round cannot be played; empty if it can. A level is played without such rounds.
QString faultOfRound(const APIServer::DataRoundsTK &round);
// Why a level cannot be played with `timing` seconds between its numbers; empty if it can, that is if one of its
// rounds can.
QString faultOf(const APIServer::DataLevelTK &level, float timing);

} // namespace digit_flash
