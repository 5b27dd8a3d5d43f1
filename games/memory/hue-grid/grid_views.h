#pragma once

#include "engine/component.h"
#include "engine/grid.h"
#include "games/memory/hue-grid/rules.h"

namespace hue_grid {

// One grid of a round as a block of cells. A tap moves a cell to its next colour in the list that all views share.
class ESGrild : public Component {
public:
    ESGrild(Scene &home, SceneObject &parent, Place own, Entries &shared);

    // Rebuilds the cells, or hides the view if the round has no use for it.
    void Reset(const APIServer::DataLevelES &level, const APIServer::DataRoundES &round, const TapFlags &takesTaps);
    // Its cells take taps from now on, if its grid is one that the student colours.
    void startPlay();

    Grid grildView;
    // Play has begun.
    bool Step = false;

private:
    void update(float dt) override;
    void actionAnswer(Cell cell, Button &btnTouch);

    const Place place;
    Entries &arrayAnswerChoice;
    int colours = 1;
    bool isTappable = false; // the student colours this grid
    bool isClicked = false;  // a tap has just been taken, and the next must wait
    float timeClick = 0;
};

// The six views in their container, and the answer that the student has coloured so far.
class GridViews {
public:
    explicit GridViews(Scene &scene);

    // Also empties the answer.
    void show(const APIServer::DataLevelES &level, const APIServer::DataRoundES &round, const TapFlags &takesTaps);
    void startPlay();

    Entries arrayAnswerChoice;

private:
    SceneObject panelGrid1;
    std::list<ESGrild> views;
};

} // namespace hue_grid
