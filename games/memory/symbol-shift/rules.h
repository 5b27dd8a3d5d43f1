#pragma once

// symbol-shift's levels, symbols and words, apart from the screen.

#include "shell/records.h"

namespace APIServer {

struct DatasquaresDP {
    int position_y = 0;
    int position_x = 0;
    std::vector<QString> shapes;
    JSON_MEMBERS(position_y, position_x, shapes)
};

// One step of a round.
struct DataRoundsDP {
    QString instruction;
    std::vector<QString> new_instruction;
    std::vector<QString> answer;
    std::vector<std::vector<DatasquaresDP>> squares;
    JSON_MEMBERS(instruction, new_instruction, answer, squares)
};

struct DataLevelDP {
    int id = 0;
    int number = 0;
    int time_of_positions = 0;
    int time_of_instructions = 0;
    QString course;
    std::vector<std::vector<DataRoundsDP>> rounds;
    JSON_MEMBERS(id, number, time_of_positions, time_of_instructions, course, rounds)
};

using DataJsonDP = LevelReply<DataLevelDP>;

} // namespace APIServer

namespace symbol_shift {

// Entry 0 of a level's rounds is never played.
constexpr size_t firstRound = 1;

// In the order of a cell's "shapes", which is also that of the taps.
enum class Symbol { Tick, Cross, Circle, None };

Symbol symbolOf(const APIServer::DatasquaresDP &cell);
// What a tapped cell shows, after `earlierTaps` others, in a round of `steps` steps.
Symbol markOf(size_t earlierTaps, size_t steps);
// "21" for y 2, x 1.
QString answerText(const APIServer::DatasquaresDP &cell);
int cellSide(size_t rows);

// The clip of a word key. An unknown key says "move the".
QString soundInstruction(const QString &strAudio);

// Why a round, with its steps, cannot be played; empty if it can.
QString faultOfRound(const std::vector<APIServer::DataRoundsDP> &steps);
// Why a level cannot be played, which one bad round alone does not make it; empty if it can.
QString faultOf(const APIServer::DataLevelDP &level);

} // namespace symbol_shift
