#pragma once

// rated-motion's level reply, and the rules that need no screen.

#include "shell/records.h"

namespace APIServer {

// A criterion, and the percent that is sent when the trainer chooses it.
struct performance {
    int percent = 0;
    QString content;
    JSON_MEMBERS(percent, content)
};

struct dataRoundMoves {
    int id = 0;
    int number = 0;
    QString type;
    QString course;
    QString instruction;
    QString description;
    QString video;
    QString image;
    QString pdf;
    float timing = 0;
    QString label;
    QString timing_type;
    QString posture_instruction;
    QString force_instruction;
    std::vector<performance> posture_performance;
    std::vector<performance> force_performance;
    JSON_MEMBERS(id, number, type, course, instruction, description, video, image, pdf, timing, label, timing_type,
                 posture_instruction, force_instruction, posture_performance, force_performance)
};

using DataJsonMoves = LevelReply<dataRoundMoves>;

} // namespace APIServer

namespace rated_motion {

// Why a level cannot be played; empty if it can.
QString faultOf(const APIServer::dataRoundMoves &level);

// Whether a typed rating is a whole number from 0 to 100.
bool isValidNumber(const QString &typed);

} // namespace rated_motion
