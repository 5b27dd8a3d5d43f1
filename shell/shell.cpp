/*
 * Ties the screens and games together: the constructor registers a builder for each scene,
 * signedIn starts a session, and launch gives a server reply to the game that has its code. The
 * builders hold references to the Shell and to entries of `games`, so the Shell must live as long
 * as its scenes can be loaded.
 */
#include "shell/shell.h"

#include "shell/categories.h"
#include "shell/change_password.h"
#include "shell/course_list.h"
#include "shell/game_list.h"
#include "shell/sign_in.h"
#include "shell/subgame_list.h"

// `server` is given the member `settings`, as `chosen` has been moved from. This relies on
// `settings` being declared before `server`.
Shell::Shell(Engine &host, Settings chosen, std::vector<GameEntry> entries)
    : engine(host), settings(std::move(chosen)), server(host.http, host.preferences, settings),
      games(std::move(entries)) {
    defineScenes();
}

namespace {

template <class Screen> void defineScreen(Shell &shell, int index, const QString &view) {
    shell.engine.defineScene(index,
                             {"shell/qml/" + view + ".qml", [&shell](Scene &scene) { scene.add<Screen>(shell); }});
}

} // namespace

void Shell::defineScenes() {
    // Capturing an entry by reference works because `games` is const, so its entries never move.
    for (const GameEntry &game : games)
        engine.defineScene(game.scene, {game.view, [this, &game](Scene &scene) { game.build(scene, *this); }});

    defineScreen<loginStudent>(*this, scenes::signIn, "SignIn");
    defineScreen<Categories>(*this, scenes::categoryMenu, "CategoryMenu");
    defineScreen<Games>(*this, scenes::gameList, "GameList");
    defineScreen<SubGame>(*this, scenes::subgameList, "SubgameList");
    defineScreen<Class>(*this, scenes::courseList, "CourseList");
    defineScreen<ChangePassword>(*this, scenes::passwordChange, "PasswordChange");
    // In its own edition the level screen takes the index that is otherwise target-scroll's.
    if (settings.isTesvinEdition()) defineScreen<ClassQV>(*this, scenes::editionLevel, "EditionLevel");
}

void Shell::signedIn(const QString &username, const QString &token) {
    // The exchange stores the new name and yields the old one, so the same student keeps the
    // states. Clearing destroys them, and a reference taken earlier from state() must not be used
    // afterwards.
    if (std::exchange(student, username) != username) states.clear();
    engine.preferences.setSecret("token", token);
    engine.preferences.set("username", username);
}

bool Shell::launch(const Launch &launch, const QByteArray &reply) {
    const auto withCode = [this](const QString &code) {
        return std::ranges::find_if(games, [&](const GameEntry &game) { return game.codes.contains(code); });
    };
    auto game = withCode(launch.code);
    if (game == games.end()) game = withCode("tone-chain");
    // The end test also covers a list without tone-chain. The scene loads only after the game has
    // written its launch state.
    if (game == games.end() || !game->launch(*this, launch, reply)) return false;
    engine.loadScene(game->scene);
    return true;
}

bool Shell::isAnyGameComplete() {
    // Entries without the function are skipped, since calling an empty std::function throws.
    return std::ranges::any_of(games,
                               [this](const GameEntry &game) { return game.isComplete && game.isComplete(*this); });
}

bool ShellComponent::checkNetwork() const {
    if (engine.isNetworkReachable()) return true;
    qCWarning(shellLog) << noConnectionText;
    return false;
}
