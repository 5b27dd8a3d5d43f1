#pragma once

#include "games/number/arithmetic/rules.h"

#include <deque>
#include <set>

namespace arithmetic {

enum class Ground { White, Blue, Red, Green, Yellow };
enum class Ink { White, Red };

struct Square {
    bool canBeTapped() const { return hasAction && isEnabled; }

    QString text;
    QString label;
    int number = 0;
    Ground ground = Ground::White;
    Ink ink = Ink::White;
    bool hasAction = false; // a given square never has one, and a hidden one not yet
    bool isEnabled = true;
    bool hasEarned = false;
};

// Paces the reveals of type D: one a second after an entry, or nine seconds after the last.
struct RevealTimer {
    bool isDue(float dt);
    void revealed() { *this = {.timeWaiting = 8}; }

    float timeWaiting = 0;
    float timeAnimation = 1;
};

// The round type being played, apart from the screen: its squares, counted row by row, and what is still missing.
class Round {
public:
    enum class Entry { Earned, EarnedNothing };
    enum class Pick { Pending, RightPair, WrongPair };
    enum class Time { Left, Up };

    explicit Round(MathType rule) : mathType(rule) {}

    // The data must have passed faultOf(). An unknown type leaves the last squares standing, without actions.
    void setupType(const APIServer::dataMM &round);

    RoundType type() const { return roundType; }
    const std::vector<Square> &squares() const { return grid; }
    int missing() const { return num_answers; }
    bool isPassed() const { return num_answers <= 0 && arrayIncorrect.empty(); }
    bool canBeSubmitted() const;

    // Types A, C and D
    void beginEntry(int index);
    void cancelEntry(int index);
    Entry enter(int index, const QString &typed);

    // Type B
    Pick pick(int index);
    void skip();

    // Type D
    bool isRevealing() const { return roundType == RoundType::D && !flagIncorrectTypeD && !arrayNumber.empty(); }
    void reveal();

    void disableSquares();
    // Turns the squares that are not yet right red, and tells whether there were any. While there is time they
    // alone can be answered again.
    bool markMistakes(Time time);

private:
    void addSquare(const APIServer::squares &given);
    bool isPair(qint64 a, qint64 b) const;

    MathType mathType;
    RoundType roundType = RoundType::Unknown;
    std::vector<Square> grid;
    int num_answers = 0;          // answers or pairs still missing; it may go below 0
    std::set<int> arrayAnswer;    // the squares that have had an entry
    std::set<int> arrayIncorrect; // the squares that are not yet right

    int main_number = 0;
    std::deque<int> answers; // the differences still to be found, in their order
    QJsonArray arr_main_numbers;
    std::optional<int> object1; // the first square of a pair

    std::deque<int> arrayNumber;     // the squares to reveal
    bool flagIncorrectTypeD = false; // reveals are stopped until the check
};

} // namespace arithmetic
