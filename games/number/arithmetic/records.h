#pragma once

// The level reply of the arithmetic games.

#include "shell/records.h"

namespace APIServer {

struct squares {
    QString position_x;
    QString position_y;
    QString label;  // "" for an empty square
    QString number; // the right answer
    JSON_MEMBERS(position_x, position_y, label, number)
};

struct numbers {
    QString position_x;
    QString position_y;
    JSON_MEMBERS(position_x, position_y)
};

// One round type of a level.
struct dataMM {
    QString type;
    QString instruction;
    int main_number = 0;
    int num_answers = 0;
    int bonus_point = 0;
    std::vector<QString> answers;
    QJsonArray arr_main_numbers; // kept raw, because a product counts only if it is sent as a text
    std::vector<APIServer::numbers> numbers;
    std::vector<std::vector<APIServer::squares>> squares;

    bool readMembers(const QJsonObject &object) {
        arr_main_numbers = object["arr_main_numbers"].toArray();
        return json::readMembers(
            object, "type, instruction, main_number, num_answers, bonus_point, answers, numbers, squares", type,
            instruction, main_number, num_answers, bonus_point, answers, numbers, squares);
    }
};

struct levelMM {
    int id = 0;
    int number = 0;
    QString course;
    int round_duration = 0;
    std::vector<dataMM> data;
    JSON_MEMBERS(id, number, course, round_duration, data)
};

using DataJsonMM = LevelReply<levelMM>;

} // namespace APIServer
