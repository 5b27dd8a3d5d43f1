#pragma once

// hue-grid's level reply.

#include "shell/records.h"

namespace APIServer {

struct dataGirdsES {
    int x = 0;
    int y = 0;
    QString colour;
    JSON_MEMBERS(x, y, colour)
};

struct DataRoundES {
    using Rows = std::vector<std::vector<dataGirdsES>>;

    std::vector<QString> answers; // "12blue": the cell with x 1 and y 2 is to be blue
    QString type;
    std::vector<Rows> grids;
    JSON_MEMBERS(answers, type, grids)
};

struct DataLevelES {
    int id = 0;
    int number = 0;
    QString course;
    int x = 0;
    int y = 0; // cells to a row
    int colours = 0;
    int grid_lines = 0;
    QString instruction;
    std::vector<DataRoundES> rounds;
    JSON_MEMBERS(id, number, course, x, y, colours, grid_lines, instruction, rounds)
};

using DataJsonES = LevelReply<DataLevelES>;

} // namespace APIServer
