#pragma once

#include "engine/component.h"
#include "engine/log.h"
#include "shell/api_server.h"
#include "shell/game_entry.h"
#include "shell/phrase.h"

#include <typeindex>

// The build indexes of the shell's scenes. Each game's is in its entry.
namespace scenes {
constexpr int signIn = 0;
constexpr int categoryMenu = 1;
constexpr int gameList = 2;
constexpr int subgameList = 3;
constexpr int courseList = 4;
constexpr int editionLevel = 22;
constexpr int passwordChange = 30;
} // namespace scenes

constexpr auto noConnectionText = "Error. Check internet connection!";

// What outlives a scene: the settings, the server client, the list of games, and each controller's state.
class Shell {
public:
    // Defines the scenes of the shell and of the games in `host`.
    Shell(Engine &host, Settings chosen, std::vector<GameEntry> entries);
    Q_DISABLE_COPY_MOVE(Shell)

    // A controller's run-long state, made on first use.
    template <class State> State &state() {
        std::shared_ptr<void> &slot = states[typeid(State)];
        if (!slot) slot = std::make_shared<State>();
        return *static_cast<State *>(slot.get());
    }

    // Keeps the session. A different student starts with none of the last one's state.
    void signedIn(const QString &username, const QString &token);

    // Hands a choose-course reply to the game of `launch.code` and loads its scene. A code that no game has
    // opens tone-chain. False if the reply cannot be read.
    bool launch(const Launch &launch, const QByteArray &reply);
    bool isAnyGameComplete();

    Engine &engine;
    const Settings settings;
    APIServer::Client server;
    const std::vector<GameEntry> games;

private:
    void defineScenes();

    std::map<std::type_index, std::shared_ptr<void>> states;
    QString student;
};

// A component that talks to the server and to the student.
class ShellComponent : public Component {
public:
    ShellComponent(Scene &home, Shell &app)
        : Component(home), shell(app), server(app.server), game_lang(preferences.get("game_lang")) {}

    QString say(const Phrase &phrase) const { return phrase.in(game_lang); }

    Shell &shell;
    APIServer::Client &server;
    const QString game_lang;

protected:
    // Tells whether the device has a network, and the log when it has none.
    bool checkNetwork() const;
};
