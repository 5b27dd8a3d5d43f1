#pragma once

// The level reply of photo-task and voice-answer.

#include "shell/records.h"

namespace APIServer {

struct level {
    int id = 0;
    int number = 0;
    int time_level = 0; // voice-answer's answer window, in seconds
    QString instruction;
    QString sound;
    QString image;
    QString course;
    JSON_MEMBERS(id, number, time_level, instruction, sound, image, course)
};

// Its "completed" arrives as text or as a boolean.
using dataChooceCourses = LevelReply<level>;

} // namespace APIServer
