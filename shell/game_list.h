#pragma once

#include "engine/grid.h"
#include "shell/alert.h"
#include "shell/exit_buttons.h"
#include "shell/profile_user.h"
#include "shell/small_components.h"

// The game list of the standard edition: a button for the one game that this build offers, which leads to the
// subgame list for the two activity games and to the course list for all others.
class Games : public ShellComponent {
public:
    using ShellComponent::ShellComponent;

    void GetSubgames(const APIServer::Games &game);

private:
    void start() override;
    Routine loadList();
    void addButton(const APIServer::Games &game);
    Routine open(APIServer::Games game);
    Routine openFirstSubgame(APIServer::Games game);

    Grid list{scene, "list", {.count = 3, .cellSize = {520, 560}, .spacing = {40, 40}}};
    Button btnBack{scene, "btnBack"};
    Blocker loading{scene, "loading", Layer::Loading};
    RotationLoading spinner{scene, loading, "imgLoading"};
    Alert alert{scene};
    ProfileUser profile{scene};
};
