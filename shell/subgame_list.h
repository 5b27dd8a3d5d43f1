#pragma once

#include "engine/grid.h"
#include "shell/exit_buttons.h"
#include "shell/profile_user.h"

// The list of a game's activities, for photo-task and rated-motion. A pick opens its course list.
class SubGame : public ShellComponent {
public:
    // Written by the game list.
    struct State {
        int gameId = 0;
        QString title;
        int sessionTime = 0;
        APIServer::Games game;
    };

    using ShellComponent::ShellComponent;

    // The resume route, which opens an activity without the course list. This screen hides its button.
    void actionResume();
    void chooseCoures(int gameId, int subGameId, int courseId) { run(ChoiceCoure(gameId, subGameId, courseId)); }

private:
    void start() override;
    Routine loadList();
    void pick(const APIServer::Subgames &subgame);
    Routine ChoiceCoure(int gameId, int subGameId, int courseId);

    State &state = shell.state<State>();

    Text lblTitle{scene, "lblTitle"};
    Picture imgGame{scene, "imgGame"};
    Grid list{scene, "list", {.count = 5, .cellSize = {270, 290}, .spacing = {24, 24}}};
    Button btnResume{scene, "btnResume"};
    Button btnBack{scene, "btnBack"};
    ProfileUser profile{scene};
    btnExit exit{scene, shell};
};
