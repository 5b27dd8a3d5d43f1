/*
 * Maps the server's JSON to plain structs. The member names serve as the JSON keys, so renaming a
 * member changes what is read. Most records list their members in JSON_MEMBERS, while the two
 * templates have a readMembers of their own, and changePassword goes the other way and writes a
 * request body.
 */
#pragma once

// The records that the shell exchanges with the server, and those that several games share. Each holds the
// members that are read; the server may send more.

#include "engine/json.h"

namespace APIServer {

struct alertError {
    QString error;
    JSON_MEMBERS(error)
};

struct SubmitSession {
    int session_score = 0;
    int session_percent = 0;
    int course_score = 0;
    int course_percent = 0;
    JSON_MEMBERS(session_score, session_percent, course_score, course_percent)
};

struct next_course {
    int id = 0;
    JSON_MEMBERS(id)
};

// The answer of choose-course and of submit-level. One without a level is unreadable.
template <class Level> struct LevelReply {
    bool completed = false;
    int session_log_id = 0;
    // Qualified because the member hides the type of the same name. The optional tells a missing
    // next course from one whose id is 0.
    std::optional<APIServer::next_course> next_course;
    Level level;

    bool readMembers(const QJsonObject &object) {
        // The level comes first, and && leaves the other members at their defaults if it cannot be
        // read.
        return json::read(object["level"], level) &&
               json::readMembers(object, "completed, session_log_id, next_course", completed, session_log_id,
                                 next_course);
    }
};

struct DataRounds {
    QString option;
    QString sound;
    std::vector<QString> no_items;
    QString answer;
    std::vector<std::vector<QString>> items;
    JSON_MEMBERS(option, sound, no_items, answer, items)
};

struct DataLevel {
    int id = 0;
    int number = 0;
    QString type;
    QString course;
    std::vector<DataRounds> rounds;
    JSON_MEMBERS(id, number, type, course, rounds)
};

struct getAppVersion {
    QString version;
    // True shows the login panel, false leaves only the logo.
    bool flag = false;
    JSON_MEMBERS(version, flag)
};

struct getToken {
    // Both sign-ins treat an empty token as a failed login, even in a readable reply.
    QString token;
    JSON_MEMBERS(token)
};

struct dataProfile {
    QString name;
    QString avatar;
    QString game_lang;
    // "requesting" sends the student to the password change instead of the menus.
    QString password_reset_status;
    JSON_MEMBERS(name, avatar, game_lang, password_reset_status)
};

struct resume {
    int subgame_id = 0;
    int subgame_course_id = 0; // 0 or less: nothing to resume
    JSON_MEMBERS(subgame_id, subgame_course_id)
};

struct Categories {
    int id = 0;
    QString code;
    JSON_MEMBERS(id, code)
};

// Copied whole into the states of the subgame and course screens, so these need no second request
// for it.
struct Games {
    int id = 0;
    QString code;
    QString description;
    int session_time = 0;
    // Becomes Launch::scoredefault when an activity is resumed.
    int score = 0;
    APIServer::resume resume;
    JSON_MEMBERS(id, code, description, session_time, score, resume)
};

struct Subgames {
    int id = 0;
    QString name;
    QString code;
    QString description;
    APIServer::resume resume;
    JSON_MEMBERS(id, name, code, description, resume)
};

struct Courses {
    int id = 0;
    QString title;
    bool completed = false;
    JSON_MEMBERS(id, title, completed)
};

struct gameDisbale {
    bool disabled = false;
    // The alert's message, shown only when `disabled` is true.
    QString text;
    JSON_MEMBERS(disabled, text)
};

struct dataLevelTesvims {
    bool resume = false;
    int order = 0;
    int score = 0;
    int level = 0;
    QString course;
    bool completed = false;
    JSON_MEMBERS(resume, order, score, level, course, completed)
};

// A caller that needs an entry must test `data` for emptiness as well as the reply for failure, as
// openFirstSubgame does.
template <class T> struct List {
    std::vector<T> data;
    bool readMembers(const QJsonObject &object) { return json::read(object["data"], data); }
};

using listCategories = List<Categories>;
using listGames = List<Games>;
using listSubGames = List<Subgames>;
using listCourses = List<Courses>;

} // namespace APIServer

struct changePassword {
    QString password;
    QString password_confirmation;

    QByteArray toJson() const {
        return json::write({{"password", password}, {"password_confirmation", password_confirmation}});
    }
};
