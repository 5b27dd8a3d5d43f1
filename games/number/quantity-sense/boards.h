#pragma once

// The two play areas, one for each kind of trial. They draw what they are given and judge nothing.

#include "games/number/quantity-sense/arrangements.h"
#include "games/number/quantity-sense/dot_field.h"
#include "shell/shell.h"

namespace quantity_sense {

// Which has more: two fields that are their own buttons, or one field with a button for each group.
class ComparisonBoard : public ShellComponent {
public:
    ComparisonBoard(Scene &home, Shell &app);

    void Generate1Squares(const Level &level, Comparison quantities);
    void Generate2Squares(const Level &level, Comparison quantities);
    void cleanDot();

    SceneObject panelDotBig1{scene, "panelDotBig1"};
    SceneObject paneldot1{panelDotBig1, "paneldot1"};
    SceneObject paneldot2{panelDotBig1, "paneldot2"};
    SceneObject paneldot3{panelDotBig1, "paneldot3"};
    SceneObject panelButton{panelDotBig1, "panelButton"};
    std::array<Button, 2> fieldButtons{{{paneldot1, "btnDot1"}, {paneldot2, "btnDot2"}}};
    std::array<Button, 2> groupButtons{{{panelButton, "btnChocieDot1"}, {panelButton, "btnChocieDot2"}}};

private:
    void showPanelsOf(Kind kind);

    DotField Dot1{paneldot1, "showDot1"};
    DotField Dot2{paneldot2, "showDot2"};
    DotField Dot3{paneldot3, "showDot3"};
    std::array<GridSettings, 2> grids;
};

// Estimate and place: a field, over a row of zone buttons with the references between them.
class EstimateBoard : public ShellComponent {
public:
    struct State {
        // Once a trial has had three references, later ones keep their tighter grids.
        ReferenceRoom countOption = ReferenceRoom::ForFewer;
    };

    EstimateBoard(Scene &home, Shell &app);

    void generatetypeOption(const Level &level, int quantity);
    // The references stay.
    void cleanDot();

    SceneObject panelDotBig2{scene, "panelDotBig2"};
    SceneObject panelAnswer{panelDotBig2, "panelAnswer"};
    std::array<Button, mostReferences + 1> zones{
        {{panelAnswer, "answer1"}, {panelAnswer, "answer3"}, {panelAnswer, "answer5"}, {panelAnswer, "answer7"}}};

private:
    void showReferences(const Level &level, Colour colour);

    State &state = shell.state<State>();
    SceneObject PanelShowDotSpread{panelDotBig2, "PanelShowDotSpread"};
    SceneObject PanelShowDotGrild{panelDotBig2, "PanelShowDotGrild"};
    DotField Dot4Spread{PanelShowDotSpread, "showDot4Spread"};
    DotField Dot4Grid{PanelShowDotGrild, "showDot4Grid"};
    GridSettings grid{.cell = 80};
    std::array<SceneObject, mostReferences> cells{
        {{panelAnswer, "answer2"}, {panelAnswer, "answer4"}, {panelAnswer, "answer6"}}};
    std::array<DotField, mostReferences> references{
        {{cells[0], "Answer"}, {cells[1], "Answer1"}, {cells[2], "Answer2"}}};
};

} // namespace quantity_sense
