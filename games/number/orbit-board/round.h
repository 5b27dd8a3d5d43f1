#pragma once

#include "games/number/orbit-board/round_types.h"

#include <bitset>

namespace orbit_board {

enum class Outcome { Nothing, Right, Wrong, OutOfTurn };

// The play of one level, apart from the screen: its boards, what the student has picked, and the answer rules.
class Round {
public:
    // Deals the first board of a level without a fault.
    Round(APIServer::DataLevelWC configuration, Random &source);

    // A tap on a position of the board.
    Outcome actionColour(int position);
    // A tap on the candidate or the arrow that stands for a value.
    void actionPick(int value);
    // The main button.
    Outcome actionChoiceColor();
    // Lets running time pass, and tells whether the colours have just faded.
    bool fade(float dt);

    // Counts the boards dealt.
    int boardNumber() const { return boards; }
    const Values &board() const { return arrayColor; }
    // The values of the answer panel, in its order.
    const Values &candidates() const { return arrayDot; }
    int shownValue(int position) const { return isFade ? emptyPosition : arrayColor[position]; }
    bool isGone(int position) const { return gone[position]; }
    bool isSelected(int position) const { return position == indexColour || position == secondPosition; }
    bool isPicked(int value) const { return value == picked; }
    // What the main button shows, if anything.
    std::optional<int> target() const { return shownTarget; }
    // The main button has been pressed and waits for an answer.
    bool isArmed() const { return armed; }

    const APIServer::DataLevelWC level;
    const RoundType type;

private:
    void changeColor();
    Values generate();
    void showpanelType();
    void changeColorMain(int position);
    void forgetPicks();
    int size() const { return static_cast<int>(arrayColor.size()); }
    int randomPosition() { return random.range(0, size()); }

    Outcome flowAnswerTypeAB(int position);
    void flowAnswerTypeC(int position);
    Outcome checkPair();
    Outcome checkDot();
    Outcome actionCheckAnswer();
    Outcome actionCheckAnswerTypeF();
    Outcome actionCheckAnswerK();
    Outcome judge(bool isRight);
    void takeAway(int position);
    void takeAwayTarget(int position);

    Random &random;
    int indexColor; // the colour last chosen or targeted

    int boards = 0;
    Values arrayColor;
    Values arrayDot;
    std::bitset<colourCount> gone;
    int indexColorMain = 0;  // items answered right on this board, and so also the position or value that is due
    int totalRangeTypeK = 0; // copies of each colour on a board that fades
    float timeFade = 0;
    bool isFade = false;

    std::optional<int> indexColour;    // the selected position
    std::optional<int> secondPosition; // of a pair
    std::optional<int> picked;
    std::optional<int> shownTarget;
    bool armed = false;
};

} // namespace orbit_board
