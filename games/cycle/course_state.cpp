/*
 * Keeps the points of a course and builds the forms that report them. earn adds to both the
 * level's points and the total; levelAccepted clears only the former and stores the log id that
 * later forms carry.
 */
#include "games/cycle/course_state.h"

#include <limits>

void CourseState::beginVisit(LogId first) {
    beginCourse();
    if (first == LogId::Zero) session_log_id = 0;
    score = scoredefault;
}

void CourseState::beginCourse() {
    newSession = true;
    levelUp = false;
    localscore = 0;
}

void CourseState::levelAccepted(int sessionLogId) {
    newSession = false;
    levelUp = false;
    localscore = 0;
    session_log_id = sessionLogId;
}

// The starting total is the server's, and may be anything.
void CourseState::earn(int points) {
    using Limits = std::numeric_limits<int>;
    localscore += points;
    // The sum is made in 64 bits and then clamped: 2147483640 + 10 gives 2147483647 instead of
    // overflowing.
    score = static_cast<int>(std::clamp<qint64>(qint64{score} + points, Limits::min(), Limits::max()));
}

Form CourseState::levelForm(int levelId) const {
    return Form()
        .add("subgame_course_id", coursesId)
        .add("course_level_id", levelId)
        .add("level_up", levelUp)
        .add("score", localscore)
        .add("session_log_id", session_log_id)
        .add("new_session", newSession);
}

Form CourseState::sessionForm(int levelId, bool completed) const {
    return Form()
        .add("subgame_course_id", coursesId)
        .add("course_level_id", levelId)
        .add("session_log_id", session_log_id)
        .add("completed", completed);
}
