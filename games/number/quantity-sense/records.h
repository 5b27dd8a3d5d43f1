#pragma once

// What quantity-sense reads from the server: the level reply, and the file with every level's parameters.

#include "games/number/common/instruction_table.h"
#include "shell/records.h"

namespace APIServer {

using DataJsonDot = LevelReply<DataLevel>;

struct DataLevelDots {
    QString type;
    QString course;
    int rangeMin = 0;
    int rangeMax = 0; // never drawn itself
    float Ratio = 0;
    int Squares = 0;         // 1: two groups in one field
    int color = 0;           // 1: both groups in one colour; 2: each of two fields in its own
    int item = 0;            // 2: the second group is rectangles
    int column = 0;          // the rows of an expert grid; 0: by the quantity
    std::vector<int> option; // the reference quantities, ascending
    std::vector<QString> layout;
    std::vector<std::vector<QString>> Size; // the sizes to draw from, for each field
    float timeView = 0;
    JSON_MEMBERS(type, course, rangeMin, rangeMax, Ratio, Squares, color, item, column, option, layout, Size,
                 timeView)
};

struct CongfixGameDot {
    std::vector<DataLevelDots> level; // by the server's level number
    DataInstructionTrans instruction;
    JSON_MEMBERS(level, instruction)
};

} // namespace APIServer
