/*
 * Shows either one resume button or the subgame's courses, depending on whether the game's record
 * names a course to resume. Both ways end in chooseCoures(), which asks the server for the course
 * and passes the reply to the shell to launch the game. What to show and launch comes from the
 * state that the previous list screen wrote.
 */
#include "shell/course_list.h"

#include "shell/catalogue_pictures.h"

namespace {

// At this cell size the two layouts leave gaps in the same proportion to their buttons.
constexpr GridLayout fewCourses{.count = 3, .cellSize = {600, 340}, .spacing = {48, 44}};
// The negative spacing makes up for cells that keep their full size while the buttons shrink. A
// button at 0.25 is 150 wide, and a step of 600 - 437.88 = 162.12 leaves a gap of about 12, as 48
// is to 600.
constexpr GridLayout manyCourses{.count = 3, .cellSize = {600, 340}, .spacing = {-437.88, -244.2}};
constexpr double manyCoursesScale = 0.25;

} // namespace

void Class::start() {
    btnResume.setText(say(words::resume));
    btnResume.onTap(this, &Class::actionResumeGame);
    btnBack.onTap(&exit, &btnExit::actionExitClassGame);
    logoGame.setPicture(courseListLogo(state.gamecode));
    lblTitle.setText(state.title);

    const bool isResume = state.game.resume.subgame_course_id > 0;
    // Written in both cases, so that a true from an earlier visit does not linger.
    preferences.setFlag("isResume", isResume);
    btnResume.setVisible(isResume);
    GrildConent.setVisible(!isResume);
    if (!isResume) run(loadList());
}

Routine Class::loadList() {
    const Reply reply = co_await server.courseList(state.gameId, state.subGameId);
    if (const auto listCourses = APIServer::readList<APIServer::Courses>(reply))
        addButtons(listCourses->data);
    else
        qCWarning(shellLog) << reply.status;
}

void Class::addButtons(const std::vector<APIServer::Courses> &courses) {
    // Five courses still get the large buttons; six get the small ones.
    const bool areMany = courses.size() > 5;
    GrildConent.setLayout(areMany ? manyCourses : fewCourses);
    for (const APIServer::Courses &course : courses) {
        Button &button = GrildConent.add();
        if (areMany) button.setScale(manyCoursesScale);
        button.setPicture(coursePicture(course.title, course.completed));
        button.setLook("title", course.title);
        button.setInteractable(!course.completed);
        // The id is copied, because `course` refers into a list that is gone once loadList() ends.
        button.onTap([this, id = course.id] { chooseCouresGame(state.gameId, state.subGameId, id); });
    }
}

// Sends the same request as a fresh pick, "new_instruction" included; resumeCourse() is not used
// here.
void Class::actionResumeGame() {
    chooseCouresGame(state.gameId, state.subGameId, state.game.resume.subgame_course_id);
}

void Class::chooseCouresGame(int gameId, int subGameId, int courseId) {
    if (checkNetwork()) run(chooseCoures(gameId, subGameId, courseId));
}

Routine Class::chooseCoures(int gameId, int subGameId, int courseId) {
    qCDebug(shellLog) << server.chooseCourseUrl(gameId, subGameId) << "course id" << courseId;
    const Reply reply = co_await server.chooseCourse(gameId, subGameId, courseId);
    if (scene.isLeaving()) co_return; // another pick was answered in this same frame

    const Launch launch{state.game.code, state.gameId,      state.subGameId,
                        courseId,        state.sessionTime, state.game.score};
    // The launch is tried only on a successful reply, and a launch that returns false is logged
    // like a failed request. "start" is therefore set only once a game has been launched.
    if (reply.failed() || !shell.launch(launch, reply.body)) {
        qCWarning(shellLog) << reply.status << reply.body;
        co_return;
    }
    qCDebug(shellLog) << reply.body;
    preferences.setFlag("start", true);
}
