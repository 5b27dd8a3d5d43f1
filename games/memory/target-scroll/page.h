#pragma once

#include "engine/component.h"
#include "engine/scroll_view.h"
#include "games/memory/target-scroll/rules.h"

namespace target_scroll {

// The long grid of cells, and the movements of the view through which the student sees it. Page.qml shows it.
class Page : public Component {
public:
    // Gets a target's place in the tapping order, and its cell.
    using TargetHandler = std::function<void(int number, Button &cell)>;

    Page(Scene &home, TargetHandler handler) : Component(home), onTarget(std::move(handler)) {}

    // Shows a playable level's grid afresh and rewinds to its top.
    void configshowGird(const APIServer::DataLevelCC &level, int rdBg);
    void markFound(Button &cell);
    // Whether its cells take taps, which a cell that has been found no longer does.
    void setTakesTaps(bool on);
    void moveDown();

private:
    void showGrid(const APIServer::DataLevelCC &level, int rdBg);
    void fitView();
    void move(Routine movement);
    Routine IEMoveDown();
    Routine IEStart();

    TargetHandler onTarget;
    double lineHeight = 0;
    bool takesTaps = false;
    RoutineId moving = RoutineId::None;

    ScrollView scrollview{scene, "scrollview"};
    Grid grid{scrollview, "grid"};
};

} // namespace target_scroll
