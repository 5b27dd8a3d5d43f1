#pragma once

#include "shell/shell.h"

// The run-long state that every game has: what the launcher handed over and how the course stands. A game's
// own State derives from it and adds its level reply.
struct CourseState {
    // Takes a launch with its level reply, which goes into `current`; false if that cannot be read.
    template <class LevelReply> bool adopt(const Launch &launch, const QByteArray &reply, LevelReply &current) {
        std::optional<LevelReply> parsed = json::parse<LevelReply>(reply);
        if (!parsed) return false;
        current = std::move(*parsed);
        gameId = launch.gameId;
        subGameId = launch.subGameId;
        coursesId = launch.coursesId;
        sessionTime = launch.sessionTime;
        scoredefault = launch.scoredefault;
        course = current.level.course;
        return true;
    }

    // In some games the first result of a visit carries the log id of the last reply of the visit before.
    enum class LogId { Zero, Kept };

    // At a scene's start: drops whatever an earlier visit left. The completion flag is each game's own affair.
    void beginVisit(LogId first = LogId::Zero);
    // At a next course's reply. The total carries on.
    void beginCourse();
    // At a level reply: the server now has the level's points.
    void levelAccepted(int sessionLogId);
    void earn(int points);

    Form levelForm(int levelId) const;
    Form sessionForm(int levelId, bool completed) const;

    int gameId = 0;
    int subGameId = 0;
    int coursesId = 0;
    int sessionTime = 0;
    int scoredefault = 0;
    QString course;

    int score = 0;      // the running total on screen
    int localscore = 0; // the current level's points
    int session_log_id = 0;
    bool levelUp = false;
    bool newSession = true;
    bool isComplete = false;
};

// The entry of a game whose controller has a State derived from CourseState, with its level reply in `reply`.
template <class Controller, class LevelReply>
GameEntry makeEntry(QStringList codes, int sceneIndex, QString view, LevelReply Controller::State::*reply) {
    using State = typename Controller::State;
    return {std::move(codes),
            sceneIndex,
            std::move(view),
            [](Scene &scene, Shell &shell) { scene.add<Controller>(shell); },
            [reply](Shell &shell, const Launch &launch, const QByteArray &body) {
                auto &state = shell.state<State>();
                return state.adopt(launch, body, state.*reply);
            },
            [](Shell &shell) { return shell.state<State>().isComplete; }};
}
