/*
 * Shows a game's activities and leads on in two ways: pick fills the course screen's state and
 * opens it, while ChoiceCoure asks the server to resume a course and launches the game directly.
 * Both work from the State that the game list writes, so it must be filled before this scene
 * loads.
 */
#include "shell/subgame_list.h"

#include "shell/catalogue_pictures.h"
#include "shell/course_list.h"

namespace {

// Any code but rated-motion counts as photo-task.
QString activityOf(const APIServer::Games &game) {
    return game.code == "rated-motion" ? "rated-motion" : "photo-task";
}

} // namespace

void SubGame::start() {
    lblTitle.setText(state.title);
    // The result is used without a test, so gameLogo must know both codes that activityOf can
    // return.
    imgGame.setPicture(gameLogo(activityOf(state.game))->picture);
    btnResume.setText(say(words::resume));
    btnResume.onTap(this, &SubGame::actionResume);
    btnResume.hide();
    btnBack.onTap(&exit, &btnExit::actionExitSubGame);
    shell.state<btnExit::State>().flagSubgame = true;
    preferences.setFlag("isResume", false);
    run(loadList());
}

Routine SubGame::loadList() {
    const Reply reply = co_await server.subgameList(state.gameId);
    const auto listSubGames = APIServer::readList<APIServer::Subgames>(reply);
    if (!listSubGames) {
        qCWarning(shellLog) << reply.status;
        co_return;
    }
    for (const APIServer::Subgames &subgame : listSubGames->data) {
        Button &button = list.add();
        button.setText(subgame.description);
        button.setPicture(subgameIcon(subgame.code));
        button.onTap([this, subgame] { pick(subgame); });
    }
}

void SubGame::pick(const APIServer::Subgames &subgame) {
    // Set before state.game is copied below, so the course screen gets it too. Picking subgame 7
    // with a resume course of 42 stores {7, 42}.
    state.game.resume = {subgame.id, subgame.resume.subgame_course_id};
    shell.state<Class::State>() = {state.gameId,        subgame.id,        subgame.code,
                                   subgame.description, state.sessionTime, state.game};
    engine.loadScene(scenes::courseList);
}

void SubGame::actionResume() {
    chooseCoures(state.gameId, state.game.resume.subgame_id, state.game.resume.subgame_course_id);
}

Routine SubGame::ChoiceCoure(int gameId, int subGameId, int courseId) {
    const Reply reply = co_await server.resumeCourse(gameId, subGameId, courseId);
    const Launch launch{activityOf(state.game), state.gameId,    subGameId, courseId,
                        state.sessionTime,      state.game.score};
    // A failed reply never reaches the game, as || stops at the first test.
    if (reply.failed() || !shell.launch(launch, reply.body)) {
        qCWarning(shellLog) << reply.status;
        co_return;
    }
    // Set only after a successful launch, so a failed resume leaves the flag alone.
    if (launch.code == "photo-task") preferences.setFlag("start", true);
}
