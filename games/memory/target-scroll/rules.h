#pragma once

// target-scroll's levels: what a cell shows, which cells are targets, and the measures of the grid.

#include "engine/grid.h"
#include "shell/records.h"

#include <array>

namespace APIServer {

struct DataGridsCC {
    std::vector<QString> item;
    QString answer_text;
    QString answer;
    int number = 0; // a target's place in the tapping order, from 1
    JSON_MEMBERS(item, answer_text, answer, number)
};

struct DataLevelCC {
    int id = 0;
    int number = 0;
    QString target_items;
    QString course;
    QString question;
    int no_answers = 0; // the targets of one page, and the hits that earn the next level
    int answers_per_line = 0;
    QString item_presentation;
    std::vector<std::vector<DataGridsCC>> grid;
    JSON_MEMBERS(id, number, target_items, course, question, no_answers, answers_per_line, item_presentation, grid)
};

using DataJsonCC = LevelReply<DataLevelCC>;

} // namespace APIServer

namespace target_scroll {

// The colour of a level's shapes and sized rectangles, by the number drawn for it.
inline constexpr std::array shapeColours{"red", "blue", "yellow", "purple", "green", "orange", "red"};

// What a cell shows: a text, or a shape in a colour.
struct Face {
    QString text;
    QString shape;
    QString colour;
    QString name; // the level's word for a picture
    double scale = 1;

    bool operator==(const Face &) const = default;
};

bool isCluster(const APIServer::DataLevelCC &level);
bool hasPictureItems(const APIServer::DataLevelCC &level);
bool isTarget(const APIServer::DataLevelCC &level, const APIServer::DataGridsCC &cell);
Face faceOf(const APIServer::DataLevelCC &level, const APIServer::DataGridsCC &cell, int rdBg);

// The level must be playable for these two.
GridLayout layoutOf(const APIServer::DataLevelCC &level);
int fontSizeOf(const APIServer::DataLevelCC &level);
// How far one scroll step moves the grid.
double LineHeight(const APIServer::DataLevelCC &level);

// Why a level cannot be played; empty if it can. A gap in the order of its targets is played: the student scores
// up to it, and the clock judges the level.
QString faultOf(const APIServer::DataLevelCC &level);

} // namespace target_scroll
