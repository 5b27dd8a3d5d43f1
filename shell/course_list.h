#pragma once

#include "engine/grid.h"
#include "shell/exit_buttons.h"
#include "shell/profile_user.h"

// The course list and the launcher: a subgame's courses, or one resume button, and the request that turns a
// pick into a game's first level.
class Class : public ShellComponent {
public:
    // Written by the game list or the subgame list.
    struct State {
        int gameId = 0;
        int subGameId = 0;
        QString gamecode; // selects the logo; the launch goes by the code of `game`
        QString title;
        int sessionTime = 0;
        APIServer::Games game;
    };

    using ShellComponent::ShellComponent;

    void chooseCouresGame(int gameId, int subGameId, int courseId);
    void actionResumeGame();

private:
    void start() override;
    Routine loadList();
    void addButtons(const std::vector<APIServer::Courses> &courses);
    Routine chooseCoures(int gameId, int subGameId, int courseId);

    const State &state = shell.state<State>();

    Text lblTitle{scene, "lblTitle"};
    Picture logoGame{scene, "logoGame"};
    Grid GrildConent{scene, "list"};
    Button btnResume{scene, "btnResume"};
    Button btnBack{scene, "btnBack"};
    ProfileUser profile{scene};
    btnExit exit{scene, shell};
};
