#pragma once

// back-tracker's levels, and how a block of trials is judged.

#include "shell/records.h"

namespace APIServer {

struct DataTrialsRNC {
    int position = 0;
    QString audio;
    bool position_answer = false;
    bool audio_answer = false;
    JSON_MEMBERS(position, audio, position_answer, audio_answer)
};

struct DataLevelRNC {
    int id = 0;
    int number = 0;
    int no_anwers = 0; // position and letter targets together
    QString course;
    QString type;
    QString sound; // the instruction's code, such as "dual-2"
    float timing = 0;
    std::vector<DataTrialsRNC> trials;
    JSON_MEMBERS(id, number, no_anwers, course, type, sound, timing, trials)
};

using DataJsonRNC = LevelReply<DataLevelRNC>;

} // namespace APIServer

namespace back_tracker {

constexpr int boardCells = 9;

// The responses of one block, positions and letters together.
struct Tally {
    // 0 for a block without targets.
    float percent() const;
    bool earnsLevel() const;

    int targets = 0;
    int correct = 0;
    int incorrect = 0;
};

// Points after a false alarm, which never takes them below `floor`.
int afterFalseAlarm(int points, int floor);

// Why a level cannot be played; empty if it can.
QString faultOf(const APIServer::DataLevelRNC &level);

} // namespace back_tracker
