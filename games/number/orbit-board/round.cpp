/*
 * Plays one level: deals boards, takes in taps, picks and presses of the main button, and judges
 * the answers. changeColor starts each board by clearing the state of the last one, filling the
 * board through generate, and then taking the target or the answer panel from it. In the
 * target-finding plays the button arms the round and the next tap is judged at once; in the others
 * taps and picks are stored until actionChoiceColor passes them to a check. A right answer can
 * deal a new board inside that check, which wipes the picks.
 */
#include "games/number/orbit-board/round.h"

namespace orbit_board {
namespace {

constexpr float secondsBeforeFade = 1;
constexpr int dotCandidates = 4;

// What counts as the chosen colour until the student picks one. Only `noColour` keeps type E's board shut.
constexpr int colourOfFullBoard = 12;
constexpr int colourAfterRightAnswer = 13;
constexpr int noColour = 16;

} // namespace

// type reads level.type, so level must be initialised first; the order of declaration in the class
// decides that, not the order written here.
Round::Round(APIServer::DataLevelWC configuration, Random &source)
    : level(std::move(configuration)), type(roundType(level.type)), random(source),
      indexColor(colourAfterRightAnswer) {
    changeColor();
}

void Round::changeColor() {
    ++boards;
    arrayColor = generate();
    gone.reset();
    indexColorMain = 0;
    timeFade = secondsBeforeFade;
    isFade = false;
    shownTarget.reset();
    forgetPicks();
    showpanelType();
}

Values Round::generate() {
    switch (type.play) {
    case Play::FindTarget:
    case Play::FindOnce:
    case Play::LegendOrder: indexColor = colourOfFullBoard; return genarrayTypeAB(level.numberDot, random);
    case Play::FindAll:
    case Play::Pairs:
    case Play::NameColours: return genArrayTypeC(level.numberDot, random);
    case Play::NameTheDot: return genArrayTypeD(level.numberDot, random);
    case Play::ArrowsInTurn:
    case Play::ShapeKeys: return genArrayTypeJ(level.numberDot, random);
    case Play::RecallAny:
    case Play::RecallTarget:
        totalRangeTypeK = drawCopies(level.numberDot, random);
        return genArrayTypeK(level.numberDot, level.rangeColor, totalRangeTypeK, random);
    case Play::Nothing: break;
    }
    return {};
}

void Round::showpanelType() {
    if (type.findsTarget()) changeColorMain(0);
    switch (type.play) {
    case Play::NameTheDot: arrayDot = drawCandidates(arrayColor, dotCandidates, level.numberDot, random); break;
    case Play::NameColours: arrayDot = drawCandidates(arrayColor, 0, level.numberDot, random); break;
    case Play::ArrowsInTurn:
    case Play::ShapeKeys: arrayDot = distinctValues(arrayColor); break;
    default: break;
    }
}

void Round::changeColorMain(int position) {
    shownTarget = indexColor = arrayColor[position];
}

void Round::forgetPicks() {
    indexColour.reset();
    secondPosition.reset();
    picked.reset();
}

bool Round::fade(float dt) {
    if (!type.fades() || isFade || (timeFade -= dt) >= 0) return false;
    isFade = true;
    if (type.play == Play::RecallTarget) {
        // A blank cannot be the target. The loop ends because a fading board is dealt with at
        // least two coloured dots.
        int position = randomPosition();
        while (arrayColor[position] == emptyPosition) position = randomPosition();
        changeColorMain(position);
    }
    return true;
}

Outcome Round::actionColour(int position) {
    if (position >= size() || isGone(position) || isSelected(position)) return Outcome::Nothing;
    if (type.findsTarget()) return flowAnswerTypeAB(position);

    bool isAccepted = true;
    switch (type.play) {
    case Play::Pairs: flowAnswerTypeC(position); return Outcome::Nothing;
    case Play::NameTheDot: isAccepted = arrayColor[position] != emptyPosition; break;
    case Play::NameColours: isAccepted = indexColor != noColour; break;
    case Play::RecallAny:
    case Play::RecallTarget: isAccepted = isFade; break;
    case Play::ArrowsInTurn:
        // Each right answer clears the position that was due, so the count of right answers is the
        // next one.
        if (position != indexColorMain) return Outcome::OutOfTurn;
        break;
    default: break;
    }
    if (isAccepted) indexColour = position;
    return Outcome::Nothing;
}

void Round::actionPick(int value) {
    switch (type.play) {
    case Play::NameTheDot:
        // Disarming at once lets one candidate in for each arming press; further picks are ignored
        // until the button arms the round again.
        if (std::exchange(armed, false)) picked = value;
        break;
    case Play::ArrowsInTurn:
    case Play::ShapeKeys:
        if (indexColour) picked = indexColor = value;
        break;
    case Play::NameColours: picked = indexColor = value; break;
    default: break;
    }
}

Outcome Round::actionChoiceColor() {
    if (type.findsTarget()) armed = true;
    if (!indexColour) return Outcome::Nothing;

    switch (type.play) {
    case Play::Pairs: return checkPair();
    case Play::NameTheDot: return checkDot();
    case Play::LegendOrder: return actionCheckAnswerTypeF();
    case Play::RecallAny:
    case Play::RecallTarget: return actionCheckAnswerK();
    default: return actionCheckAnswer();
    }
}

Outcome Round::flowAnswerTypeAB(int position) {
    if (!armed) return Outcome::Nothing;
    // A miss leaves the round armed, so the next tap counts without another press.
    if (arrayColor[position] != indexColor) return Outcome::Wrong;

    armed = false;
    if (type.play == Play::FindAll) {
        // Taken before takeAwayTarget, because a new board resets the count to 0, and that 0 is
        // the sign below that one was dealt. If the target had two copies, the second right tap
        // gives 2, and the value at position 2 becomes the new target.
        const int found = indexColorMain + 1;
        takeAwayTarget(position);
        // No two pairs in a row are dealt alike, so one value never fills a board and this position exists.
        if (indexColorMain == 0) changeColorMain(found);
    } else {
        // FindOnce deals after each right answer. FindTarget keeps its dots in place and deals
        // after size() right answers, so a value can be asked for more than once.
        if (type.play == Play::FindOnce || ++indexColorMain == size()) changeColor();
        changeColorMain(randomPosition());
    }
    return Outcome::Right;
}

void Round::flowAnswerTypeC(int position) {
    if (!indexColour)
        indexColour = position;
    else if (!secondPosition)
        secondPosition = position;
}

Outcome Round::checkPair() {
    if (!secondPosition) return Outcome::Nothing;
    const int first = *indexColour;
    const int second = *secondPosition;
    const bool isRight = arrayColor[first] == arrayColor[second];
    if (isRight) {
        takeAway(first);
        takeAway(second);
    }
    return judge(isRight);
}

// The first press locks the dot in; the second checks the candidate that was picked in between.
Outcome Round::checkDot() {
    if (!picked) {
        armed = true;
        return Outcome::Nothing;
    }
    const bool isRight = picked == arrayColor[*indexColour];
    if (isRight) changeColor();
    return judge(isRight);
}

Outcome Round::actionCheckAnswer() {
    const bool isRight = arrayColor[*indexColour] == indexColor;
    if (isRight) takeAway(*indexColour);
    // After a miss, noColour matches no value on these boards, so the student has to pick again
    // before an answer can be right.
    indexColor = isRight ? colourAfterRightAnswer : noColour;
    return judge(isRight);
}

Outcome Round::actionCheckAnswerTypeF() {
    // The board holds 0 to size() - 1 once each, so after three right answers the dot with value 3
    // is due.
    const bool isRight = arrayColor[*indexColour] == indexColorMain;
    if (isRight) takeAway(*indexColour);
    return judge(isRight);
}

Outcome Round::actionCheckAnswerK() {
    const int position = *indexColour;
    if (type.play == Play::RecallTarget) {
        const bool isRight = arrayColor[position] == indexColor;
        if (isRight) takeAwayTarget(position);
        return judge(isRight);
    }
    if (arrayColor[position] == emptyPosition) return judge(false);
    gone.set(position);
    // The number of copies drawn for the board also serves as its countdown: with 3 copies, the
    // third right position deals the next board, whatever the number of colours on it.
    if (--totalRangeTypeK == 0) changeColor();
    return judge(true);
}

Outcome Round::judge(bool isRight) {
    forgetPicks();
    return isRight ? Outcome::Right : Outcome::Wrong;
}

// A new board comes when this one is bare.
void Round::takeAway(int position) {
    gone.set(position);
    if (++indexColorMain == size()) changeColor();
}

// A new board comes when the last copy of the target is gone.
void Round::takeAwayTarget(int position) {
    gone.set(position);
    ++indexColorMain;
    // Blanked before the count below, which must see only the copies still to be found.
    arrayColor[position] = emptyPosition;
    if (std::ranges::count(arrayColor, indexColor) == 0) changeColor();
}

} // namespace orbit_board
