#pragma once

// The twenty round types: how each is played, the boards that it deals, and the configurations that it can take.

#include "engine/random.h"
#include "games/number/orbit-board/records.h"

namespace orbit_board {

// A board holds one value for each position: a colour or shape below `colourCount`, or `emptyPosition`.
using Values = std::vector<int>;
constexpr int colourCount = 16;
constexpr int emptyPosition = 16;

enum class Play {
    Nothing,      // an unknown type
    FindTarget,   // A
    FindOnce,     // B1
    FindAll,      // B2
    Pairs,        // C
    NameTheDot,   // the D types
    NameColours,  // E
    LegendOrder,  // F, G1, G2
    ArrowsInTurn, // J1, J2
    ShapeKeys,    // H
    RecallAny,    // K1
    RecallTarget  // K2, K3
};

enum class AnswerPanel { None, Dots, Colours, Legend, Arrows, OppositeArrows, Shapes };
enum class Turning { Clockwise = -1, None = 0, Anticlockwise = 1 };

struct RoundType {
    bool findsTarget() const { return play == Play::FindTarget || play == Play::FindOnce || play == Play::FindAll; }
    bool fades() const { return play == Play::RecallAny || play == Play::RecallTarget; }

    Play play = Play::Nothing;
    AnswerPanel panel = AnswerPanel::None;
    Turning turning = Turning::None;
};

RoundType roundType(const QString &code);

// Why a level cannot be played; empty if it can. The generators rely on that.
QString faultOf(const APIServer::DataLevelWC &level);

// The generators. Each gives a shuffled board.
Values genarrayTypeAB(int numberDot, Random &random);                            // every value once
Values genArrayTypeC(int numberDot, Random &random);                             // pairs
Values genArrayTypeD(int numberDot, Random &random);                             // one dot
Values genArrayTypeJ(int numberDot, Random &random);                             // four colours
Values genArrayTypeK(int numberDot, int rangeColor, int copies, Random &random); // a few colours among blanks
int drawCopies(int numberDot, Random &random);

// The board's values in the order in which they first occur.
Values distinctValues(const Values &board);
// The board's values, made up to `atLeast` with others below `totalColor`, shuffled.
Values drawCandidates(const Values &board, int atLeast, int totalColor, Random &random);

} // namespace orbit_board
