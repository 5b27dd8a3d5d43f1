#pragma once

// orbit-board's configuration file and level reply.

#include "games/number/common/instruction_table.h"
#include "shell/records.h"

namespace APIServer {

struct DataLevelWC {
    float timeRound = 0; // seconds
    QString type;
    int numberDot = 0;  // the board's size, and the number of colours to draw from
    int no_answers = 0; // right answers that pass the level
    QString presentation;
    QString item;
    int rangeColor = 0; // colours on a board that fades
    JSON_MEMBERS(timeRound, type, numberDot, no_answers, presentation, item, rangeColor)
};

struct DataJsonWC {
    std::vector<std::optional<DataLevelWC>> level; // indexed by the level's number
    DataInstructionTrans instruction;
    JSON_MEMBERS(level, instruction)
};

struct DataLevelSVWC {
    int id = 0;
    int number = 0;
    QString course;
    JSON_MEMBERS(id, number, course)
};

using DataJsonSVWC = LevelReply<DataLevelSVWC>;

} // namespace APIServer
