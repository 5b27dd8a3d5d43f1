#include "app/application.h"

// Made from games.txt: a line GAME(toneChainEntry) for each folder.
#define GAME(entry) GameEntry entry();
#include "games.inc"
#undef GAME

namespace {

std::vector<GameEntry> allGames() {
    return {
#define GAME(entry) entry(),
#include "games.inc"
#undef GAME
    };
}

} // namespace

Application::Application(Platform platform, Settings settings)
    : engine(std::move(platform)), shell(engine, std::move(settings), allGames()) {
    engine.loadScene(scenes::signIn);
}
