#pragma once

// The breathing exercise's records, and its rules that need no screen: videos, timeline and grades.

#include "shell/records.h"
#include "shell/settings.h"

#include <array>

namespace APIServer {

// The level of a reply, and also an entry of the configuration file, which alone gives the type.
struct dataRoundBellyb {
    int id = 0;
    int number = 0;
    QString type;
    QString course;
    JSON_MEMBERS(id, number, type, course)
};

using DataJsonBellyb = LevelReply<dataRoundBellyb>;

struct CongfixGameBelly {
    std::vector<dataRoundBellyb> level;
    JSON_MEMBERS(level)
};

} // namespace APIServer

namespace calm_breath {

constexpr int timeSession = 460;
constexpr int instructionCount = 8;
// From the best grade down.
inline constexpr std::array gradeScores{10, 8, 4, 2};

// Empty if the file has no entry at that level number.
QString typeOf(const APIServer::CongfixGameBelly &file, int indexLevel);
bool showsClock(const QString &type);

// "cn" counts as Chinese for the level's texts and its video, but not for the voice.
QString textLanguage(const QString &game_lang);
// Empty for a type that has no video of its own.
QString videoAddress(const QString &type, const QString &game_lang, const Settings &settings);

// The clip of an instruction, by its index from 0.
QString recordingName(int index, const QString &game_lang);
// When the instruction that follows is due, or after the last one the end, in seconds since Start. In English
// the times are fixed; in Chinese they follow from when this one was due and how long it is.
float nextDue(int index, float due, float length, const QString &game_lang);

} // namespace calm_breath
