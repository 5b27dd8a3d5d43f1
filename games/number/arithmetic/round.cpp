/*
 * Keeps the state of one round type and judges entries, pairs and reveals without touching the
 * screen. setupType() fills the grid, then enter() or pick() lowers num_answers and takes right
 * squares out of arrayIncorrect. The two are separate: a wrong entry still counts as given, so a
 * round can be ready to submit and not yet passed. Squares are known by their index in the grid,
 * which arrayIncorrect, arrayAnswer and arrayNumber share.
 */
#include "games/number/arithmetic/round.h"

namespace arithmetic {

bool RevealTimer::isDue(float dt) {
    // The second count starts only when the first falls below zero, so 8 and 1 make about nine
    // seconds.
    timeWaiting -= dt;
    if (timeWaiting >= 0) return false;
    timeAnimation -= dt;
    return timeAnimation < 0;
}

void Round::setupType(const APIServer::dataMM &round) {
    // Taken out before the assignment below empties the grid, since an unknown type puts these
    // squares back.
    std::vector<Square> previous = std::move(grid);
    *this = Round(mathType);
    roundType = typeOf(round);
    num_answers = std::max(round.num_answers, std::numeric_limits<int>::min() / 2); // room to count down
    if (roundType == RoundType::Unknown) {
        grid = std::move(previous);
        for (Square &square : grid) square.hasAction = false;
        return;
    }

    for (const auto &row : round.squares)
        for (const APIServer::squares &given : row) addSquare(given);
    main_number = round.main_number;
    arr_main_numbers = round.arr_main_numbers;
    for (const QString &target : round.answers) answers.push_back(target.toInt());
    if (roundType == RoundType::D)
        for (const APIServer::numbers &place : round.numbers) arrayNumber.push_back(indexOf(place, round).value());
}

void Round::addSquare(const APIServer::squares &given) {
    Square square{.text = given.label, .label = given.label, .number = given.number.toInt()};
    const bool isGap = given.label.isEmpty();
    const bool isAllToBeSolved = roundType == RoundType::B || roundType == RoundType::D;
    if (isAllToBeSolved) {
        square.ink = Ink::Red;
        square.hasAction = roundType == RoundType::B;
        if (roundType == RoundType::D) square.text.clear();
    } else {
        square.hasAction = takesEntry(roundType, given);
        if (!isGap)
            square.ground = square.hasAction ? Ground::Green : Ground::Blue;
        else if (roundType == RoundType::C)
            square.ground = Ground::Yellow;
    }
    // The size before push_back is this square's own index, so the order of these two lines
    // matters.
    if (isGap || isAllToBeSolved) arrayIncorrect.insert(static_cast<int>(grid.size()));
    grid.push_back(square);
}

bool Round::canBeSubmitted() const {
    return roundType != RoundType::B && roundType != RoundType::Unknown && num_answers <= 0;
}

void Round::beginEntry(int index) {
    if (roundType == RoundType::A) grid[index].ground = Ground::Yellow;
}

void Round::cancelEntry(int index) {
    grid[index].ground = roundType == RoundType::C ? Ground::Yellow : Ground::White;
}

Round::Entry Round::enter(int index, const QString &typed) {
    Square &square = grid[index];
    const bool isRight = integerOf(typed) == square.number;
    square.text = typed;
    square.ground = Ground::Green;
    // Only a square's first entry counts. With 3 missing, entries in squares 4, 4 and 5 leave 1.
    if (arrayAnswer.insert(index).second && --num_answers <= 0) flagIncorrectTypeD = true;

    if (roundType == RoundType::D) {
        square.ink = Ink::White;
        square.isEnabled = false;
        if (const auto place = std::ranges::find(arrayNumber, index); place != arrayNumber.end())
            arrayNumber.erase(place);
        // A wrong square goes to the back of the queue, to be revealed again after the others.
        if (!isRight) arrayNumber.push_back(index);
    }

    if (!isRight) {
        arrayIncorrect.insert(index);
        return Entry::EarnedNothing;
    }
    arrayIncorrect.erase(index);
    // A square earns once, even if its right answer is replaced by a wrong one and then typed
    // again.
    return std::exchange(square.hasEarned, true) ? Entry::EarnedNothing : Entry::Earned;
}

Round::Pick Round::pick(int index) {
    // Tapping the chosen square again keeps it chosen, so it cannot pair with itself.
    if (!object1 || object1 == index) {
        object1 = index;
        return Pick::Pending;
    }
    const int first = *std::exchange(object1, std::nullopt);
    if (!isPair(grid[first].label.toInt(), grid[index].label.toInt())) return Pick::WrongPair;

    // Differences are found in order, so the next one becomes the target.
    if (mathType == MathType::Sub) answers.pop_front();
    for (const int found : {first, index}) {
        grid[found].text.clear();
        grid[found].isEnabled = false;
        arrayIncorrect.erase(found);
    }
    --num_answers;
    return Pick::RightPair;
}

// The 64-bit parameters keep the product of two int labels from overflowing. For Sub, labels 9 and
// -4 give 5, which must be the front of `answers`; a 5 further back does not match.
bool Round::isPair(qint64 a, qint64 b) const {
    if (mathType == MathType::Add) return a + b == main_number;
    // Labels carry their sign, so a difference is a sum.
    if (mathType == MathType::Sub) return !answers.empty() && qAbs(a + b) == answers.front();
    // A found product is not removed, so 24 can be matched by 6 and 4 and again by 8 and 3.
    return arr_main_numbers.contains(QString::number(a * b));
}

void Round::skip() {
    num_answers = 0;
    arrayIncorrect.clear();
}

void Round::reveal() {
    // The index stays at the front until enter() removes it, so an unanswered square comes up
    // again. isRevealing() must hold, or the queue may be empty.
    Square &square = grid[arrayNumber.front()];
    square.text = square.label;
    square.hasAction = square.isEnabled = true;
}

void Round::disableSquares() {
    for (Square &square : grid) square.isEnabled = false;
}

bool Round::markMistakes(Time time) {
    // Everything is locked first; the loop then reopens the wrong squares alone, if time is left.
    disableSquares();
    if (roundType == RoundType::B && (num_answers == 0 || time == Time::Left)) return false;
    for (const int index : arrayIncorrect) {
        grid[index].ground = Ground::Red;
        grid[index].isEnabled = time == Time::Left;
    }
    flagIncorrectTypeD = false;
    return !arrayIncorrect.empty();
}

} // namespace arithmetic
