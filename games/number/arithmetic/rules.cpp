/*
 * Checks whether a level's data can be played and reads its strings as round types, integers and
 * square indices. faultOf descends from the level to its round types, their grids and their
 * squares, and stops at the first fault. The message passes back up and gains its place on the
 * way, as in "round type 0: square 1 2 has a label that is no integer". An empty string means that
 * no fault was found.
 */
#include "games/number/arithmetic/rules.h"

namespace arithmetic {
namespace {

// Far beyond any real level. They keep a grid quick to build and a level's points within an int.
constexpr size_t mostRoundTypes = 1000;
constexpr size_t mostSquares = 400;
constexpr int largestBonus = 1'000'000;

// Only what is calculated with must be an integer: other labels are signs and problems, such as "3 + 4".
QString faultOfSquare(RoundType type, const APIServer::squares &square, int x, int y) {
    // x is the row and y the square's place in it. Text that is no integer gives an empty
    // optional, which differs from every int, so it is refused here too.
    if (integerOf(square.position_x) != x || integerOf(square.position_y) != y) return "is not at its position";
    if (type == RoundType::B && !integerOf(square.label)) return "has a label that is no integer";
    if (takesEntry(type, square) && !integerOf(square.number)) return "has a number that is no integer";
    return {};
}

QString faultOfGrid(const APIServer::dataMM &round) {
    size_t count = 0;
    for (int x = 0; x < std::ssize(round.squares); ++x) {
        count += round.squares[x].size();
        if (round.squares[x].empty()) return "it has a row without squares";
        // The row is counted before its squares are read, so an oversized row ends the check
        // early. 400 squares pass, 401 do not.
        if (count > mostSquares) return "it has too many squares";
        for (int y = 0; y < std::ssize(round.squares[x]); ++y)
            if (const QString fault = faultOfSquare(typeOf(round), round.squares[x][y], x, y); !fault.isEmpty())
                return QString("square %1 %2 %3").arg(x).arg(y).arg(fault);
    }
    return count == 0 ? "it has no squares" : QString();
}

QString faultOfRound(const APIServer::dataMM &round, MathType mathType) {
    const RoundType type = typeOf(round);
    if (round.bonus_point < -largestBonus || round.bonus_point > largestBonus) return "its bonus is out of range";
    // A round type with an unknown letter is accepted without a look at its grid;
    // SquareGrid::build skips it as well.
    if (type == RoundType::Unknown) return {};
    if (QString fault = faultOfGrid(round); !fault.isEmpty()) return fault;

    const auto isInteger = [](const QString &text) { return integerOf(text).has_value(); };
    if (type == RoundType::B && mathType == MathType::Sub && !std::ranges::all_of(round.answers, isInteger))
        return "it has a target that is no integer";

    const auto isInGrid = [&](const APIServer::numbers &place) { return indexOf(place, round).has_value(); };
    // Needs a test of its own, because all_of is true for an empty list.
    if (type == RoundType::D && round.numbers.empty()) return "it reveals no square";
    if (type == RoundType::D && !std::ranges::all_of(round.numbers, isInGrid))
        return "it reveals a square outside the grid";
    return {};
}

} // namespace

MathType mathTypeOf(const QString &code) {
    return code == "arith-plus" ? MathType::Add : code == "arith-minus" ? MathType::Sub : MathType::MulDiv;
}

RoundType typeOf(const APIServer::dataMM &round) {
    static const QHash<QString, RoundType> types{
        {"A", RoundType::A}, {"B", RoundType::B}, {"C", RoundType::C}, {"D", RoundType::D}};
    return types.value(round.type, RoundType::Unknown);
}

std::optional<int> integerOf(const QString &text) {
    bool isInteger = false;
    // Text that is empty, not decimal or too large for an int fails, so a real 0 stays distinct
    // from a failure.
    const int value = text.toInt(&isInteger);
    return isInteger ? std::optional(value) : std::nullopt;
}

bool takesEntry(RoundType type, const APIServer::squares &square) {
    // toInt gives 0 for unreadable text, which would count as a heading. faultOfSquare rules that
    // out by checking the position first.
    const bool isHeading = square.position_x.toInt() == 0 || square.position_y.toInt() == 0;
    switch (type) {
    case RoundType::A: return square.label.isEmpty();
    case RoundType::C: return square.label.isEmpty() || !isHeading;
    case RoundType::D: return true;
    default: return false;
    }
}

std::optional<int> indexOf(const APIServer::numbers &place, const APIServer::dataMM &round) {
    // An unreadable coordinate becomes -1 and fails the range check below, which must test x
    // before it uses squares[x].
    const int x = integerOf(place.position_x).value_or(-1);
    const int y = integerOf(place.position_y).value_or(-1);
    if (x < 0 || x >= std::ssize(round.squares) || y < 0 || y >= std::ssize(round.squares[x])) return std::nullopt;
    // Rows may differ in length, so the rows above are summed. With rows of 3 and 4 squares, place
    // (2, 1) gives 1 + 3 + 4 = 8.
    int index = y;
    for (int row = 0; row < x; ++row) index += static_cast<int>(round.squares[row].size());
    return index;
}

QString faultOf(const APIServer::levelMM &level, MathType mathType) {
    if (level.data.empty()) return "it has no round types";
    if (level.data.size() > mostRoundTypes) return "it has too many round types";
    if (level.round_duration <= 0) return "its round types have no time";
    for (size_t index = 0; index < level.data.size(); ++index)
        if (const QString fault = faultOfRound(level.data[index], mathType); !fault.isEmpty())
            return QString("round type %1: %2").arg(index).arg(fault);
    return {};
}

} // namespace arithmetic
