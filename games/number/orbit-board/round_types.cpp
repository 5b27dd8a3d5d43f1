/*
 * Maps a level's type code to its rules, checks the level's numbers, and deals the random boards
 * and candidates. The drawing loops repeat until they have enough different values, so they end
 * only if the range of colours is large enough. faultOf guards that: it has to accept a level
 * before its numbers reach a generator. Generators first build an ordered board and shuffle it as
 * the last step.
 */
#include "games/number/orbit-board/round_types.h"

#include <numeric>

namespace orbit_board {
namespace {

constexpr int arrowCount = 4;
constexpr int fewestCopies = 2;
constexpr float longestLevel = 24 * 60 * 60;

int mostCopies(int numberDot) {
    return numberDot == 8 ? fewestCopies : 4;
}

// The minimums keep the generators working. Pairs need two colours to choose from, or
// drawOtherThan would never end. FindAll needs two pairs, so that its board holds two different
// values. NameTheDot needs four different candidates, and the arrow and shape boards four
// different colours.
int smallestBoard(Play play) {
    switch (play) {
    case Play::Nothing: return 0;
    case Play::FindTarget:
    case Play::FindOnce:
    case Play::LegendOrder: return 1;
    case Play::Pairs:
    case Play::NameColours:
    case Play::RecallAny:
    case Play::RecallTarget: return 2;
    case Play::FindAll:
    case Play::NameTheDot:
    case Play::ArrowsInTurn:
    case Play::ShapeKeys: break;
    }
    return 4;
}

// Needs a second value in the range if `unwanted` lies within it. An `unwanted` outside the range
// rules nothing out.
int drawOtherThan(int unwanted, int totalColor, Random &random) {
    int value = unwanted;
    while (value == unwanted) value = random.range(0, totalColor);
    return value;
}

void addIfNew(Values &values, int value) {
    if (std::ranges::find(values, value) == values.end()) values.push_back(value);
}

Values drawColours(int colours, int copies, int totalColor, Random &random) {
    Values chosen;
    for (int drawn = 0; std::ssize(chosen) < colours;) {
        // `drawn` starts at 0, so the first colour is never 0, though a later one can be.
        drawn = drawOtherThan(drawn, totalColor, random);
        addIfNew(chosen, drawn);
    }
    Values board;
    for (const int value : chosen) board.insert(board.end(), copies, value);
    return board;
}

Values shuffled(Values values, Random &random) {
    random.shuffle(values);
    return values;
}

} // namespace

RoundType roundType(const QString &code) {
    static const QHash<QString, RoundType> types{
        {"A", {Play::FindTarget}},
        {"B1", {Play::FindOnce}},
        {"B2", {Play::FindAll}},
        {"C", {Play::Pairs}},
        {"D1", {Play::NameTheDot, AnswerPanel::Dots}},
        {"D2", {Play::NameTheDot, AnswerPanel::Dots}},
        {"D2_shape", {Play::NameTheDot, AnswerPanel::Dots}},
        {"D2_dot", {Play::NameTheDot, AnswerPanel::Dots}},
        {"D3", {Play::NameTheDot, AnswerPanel::Colours}},
        {"D4", {Play::NameTheDot, AnswerPanel::Colours}},
        {"E", {Play::NameColours, AnswerPanel::Colours}},
        {"F", {Play::LegendOrder, AnswerPanel::Legend}},
        {"G1", {Play::LegendOrder, AnswerPanel::Legend, Turning::Clockwise}},
        {"G2", {Play::LegendOrder, AnswerPanel::Legend, Turning::Anticlockwise}},
        {"H", {Play::ShapeKeys, AnswerPanel::Shapes}},
        {"J1", {Play::ArrowsInTurn, AnswerPanel::Arrows}},
        {"J2", {Play::ArrowsInTurn, AnswerPanel::OppositeArrows}},
        {"K1", {Play::RecallAny}},
        {"K2", {Play::RecallTarget}},
        {"K3", {Play::RecallTarget}},
    };
    // An unknown code gives a default RoundType, whose play is Nothing.
    return types.value(code);
}

QString faultOf(const APIServer::DataLevelWC &level) {
    const RoundType type = roundType(level.type);
    // Written as a negated range so that a NaN, which fails both comparisons, is reported too.
    if (!(level.timeRound >= 0 && level.timeRound <= longestLevel))
        return QString("timeRound is %1").arg(level.timeRound);
    if (level.numberDot < smallestBoard(type.play) || level.numberDot > colourCount)
        return QString("numberDot is %1 for type %2").arg(level.numberDot).arg(level.type);
    // Uses the highest number of copies that may be drawn, so the colours fit whatever drawCopies
    // returns. A board of 12 takes up to 12 / 4 = 3 colours, and one of 8 takes 8 / 2 = 4.
    if (type.fades() && (level.rangeColor < 1 || level.rangeColor > level.numberDot / mostCopies(level.numberDot)))
        return QString("rangeColor is %1 on a board of %2").arg(level.rangeColor).arg(level.numberDot);
    return {};
}

Values genarrayTypeAB(int numberDot, Random &random) {
    Values board(numberDot);
    std::iota(board.begin(), board.end(), 0);
    return shuffled(board, random);
}

Values genArrayTypeC(int numberDot, Random &random) {
    Values board;
    // A pair differs only from the one before it, so 3, 5, 3 is possible and gives four dots of
    // value 3. An odd numberDot loses one position: 5 gives a board of 4.
    for (int pair = 0, value = 0; pair < numberDot / 2; ++pair) {
        value = drawOtherThan(value, numberDot, random);
        board.insert(board.end(), 2, value);
    }
    return shuffled(board, random);
}

Values genArrayTypeD(int numberDot, Random &random) {
    constexpr int neverAlone = 13;
    Values board(numberDot, emptyPosition);
    board.front() = drawOtherThan(neverAlone, numberDot, random);
    return shuffled(board, random);
}

Values genArrayTypeJ(int numberDot, Random &random) {
    return shuffled(drawColours(arrowCount, numberDot / arrowCount, numberDot, random), random);
}

Values genArrayTypeK(int numberDot, int rangeColor, int copies, Random &random) {
    Values board = drawColours(rangeColor, copies, numberDot, random);
    board.resize(numberDot, emptyPosition);
    return shuffled(board, random);
}

int drawCopies(int numberDot, Random &random) {
    // The upper bound is exclusive, hence the + 1: a board of 8 gets 2 copies, others 2 to 4.
    return random.range(fewestCopies, mostCopies(numberDot) + 1);
}

Values distinctValues(const Values &board) {
    Values values;
    for (const int value : board)
        if (value != emptyPosition) addIfNew(values, value);
    return values;
}

Values drawCandidates(const Values &board, int atLeast, int totalColor, Random &random) {
    Values candidates = distinctValues(board);
    while (std::ssize(candidates) < atLeast) addIfNew(candidates, random.range(0, totalColor));
    return shuffled(candidates, random);
}

} // namespace orbit_board
