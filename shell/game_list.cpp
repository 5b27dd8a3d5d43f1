/*
 * Fills the menu from the server's game list and turns a tap into the next scene. The tapped game
 * is first noted in the subgame screen's state, then the server says whether it is disabled, and
 * then either the subgame list opens or the first subgame is fetched for the course list. Each
 * request is a coroutine, and an unreadable reply is logged and ends the chain with the menu still
 * up.
 */
#include "shell/game_list.h"

#include "shell/catalogue_pictures.h"
#include "shell/course_list.h"
#include "shell/subgame_list.h"

namespace {
constexpr int offeredGameId = 11;
}

void Games::start() {
    btnBack.setLayer(Layer::Exit); // also while a silent server keeps the spinner up
    // Not actionExitGame: until the list has arrived, "isQV" would send the student to the other edition's menu.
    btnBack.onTap([this] { engine.loadScene(scenes::signIn); });
    run(loadList());
}

Routine Games::loadList() {
    const Reply reply = co_await server.gameList();
    const auto listGames = APIServer::readList<APIServer::Games>(reply);
    if (!listGames) {
        qCWarning(shellLog) << reply.status;
        co_return;
    }
    // Cleared only after a readable list, so a failed request leaves the flag as it was.
    preferences.setFlag("isQV", false);
    for (const APIServer::Games &game : listGames->data)
        if (game.id == offeredGameId) addButton(game);
}

// A code without a logo still gets a working button, with the mark as its picture and the server's
// description as its title.
void Games::addButton(const APIServer::Games &game) {
    const std::optional<Logo> logo = gameLogo(game.code);
    if (!logo) qCWarning(shellLog) << "no logo for the game code" << game.code;

    Button &button = list.add();
    button.setPicture(logo ? logo->picture : "shell/pictures/mark");
    button.setLook("title", logo ? say(logo->title) : game.description);
    // Captures a copy, because the list that `game` refers to ends with loadList.
    button.onTap([this, game] { run(open(game)); });
}

Routine Games::open(APIServer::Games game) {
    // Written before the request, so it stays even if the game turns out to be disabled. The next
    // tap overwrites it whole.
    shell.state<SubGame::State>() = {game.id, game.description, game.session_time, game};
    loading.show();
    const Reply reply = co_await server.disabledState(game.id);
    loading.hide();

    const auto state = APIServer::read<APIServer::gameDisbale>(reply);
    if (!state) {
        qCWarning(shellLog) << reply.status;
        co_return;
    }
    if (state->disabled) {
        alert.show(state->text);
        co_return;
    }
    const bool hasActivities = game.code == "photo-task" || game.code == "rated-motion";
    // Set for both outcomes, since this state outlives the scene and would keep the value of an
    // earlier game.
    shell.state<btnExit::State>().flagSubgame = hasActivities;
    if (hasActivities)
        engine.loadScene(scenes::subgameList);
    else
        GetSubgames(game);
}

void Games::GetSubgames(const APIServer::Games &game) {
    if (checkNetwork()) run(openFirstSubgame(game));
}

Routine Games::openFirstSubgame(APIServer::Games game) {
    const Reply reply = co_await server.subgameList(game.id);
    const auto listSubGames = APIServer::readList<APIServer::Subgames>(reply);
    if (!listSubGames) {
        qCWarning(shellLog) << reply.status;
        co_return;
    }
    if (listSubGames->data.empty()) {
        qCWarning(shellLog) << "the game has no subgames";
        co_return;
    }
    const APIServer::Subgames &first = listSubGames->data.front();
    // Carries the game's code and the subgame's name, whereas SubGame::pick passes the subgame's
    // code and description.
    shell.state<Class::State>() = {game.id, first.id, game.code, first.name, game.session_time, game};
    engine.loadScene(scenes::courseList);
}
