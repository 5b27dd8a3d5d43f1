#pragma once

#include "engine/grid.h"
#include "shell/exit_buttons.h"
#include "shell/profile_user.h"

// The category menu of the Tesvin edition. Only the category with id 3 leads anywhere: to the level screen.
class Categories : public ShellComponent {
public:
    struct State {
        APIServer::listCategories listCategories;
    };

    using ShellComponent::ShellComponent;

    void actionLogout() { engine.loadScene(scenes::signIn); }

private:
    void start() override;
    Routine categories();
    void Populate();
    void TaskOnClick(int i);
    void getLevelTesvim();
    Routine getLevelQVWeb();

    APIServer::listCategories &listCategories = shell.state<State>().listCategories;

    Grid list{scene, "list", {.count = 3, .cellSize = {420, 460}, .spacing = {40, 40}}};
    Button btnLogut{scene, "btnBack"};
    ProfileUser profile{scene};
};

// The edition's level screen. The game behind it is no part of this application.
class ClassQV : public ShellComponent {
public:
    struct State {
        APIServer::dataLevelTesvims level;
    };

    using ShellComponent::ShellComponent;

    void actionStart();

private:
    void start() override;

    const APIServer::dataLevelTesvims &level = shell.state<State>().level;

    Button btnStart{scene, "btnStart"};
    Button btnBack{scene, "btnBack"};
    ExitPopup exitPopup{scene};
    ProfileUser profile{scene};
    btnExit exit{scene, shell, exitPopup, btnExit::Leaves::ToEditionMenu};
};
