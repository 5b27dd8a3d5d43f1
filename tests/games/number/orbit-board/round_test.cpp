/*
 * Checks the rules of an orbit-board round directly, with no screen or server. deal makes a fresh
 * Round from a level and a random source; positions and picks then go in, and actionChoiceColor
 * arms, locks in or checks according to the type. The Outcome tells whether a move was right,
 * wrong or not counted, and boardNumber shows when a board is finished. Fading boards need fade
 * before they accept an answer.
 */
#include "games/number/orbit-board/round.h"

#include <gmock/gmock.h>

using namespace orbit_board;
using namespace testing;

namespace {

APIServer::DataLevelWC levelOf(const QString &type, int numberDot, int rangeColor = 0) {
    return {60, type, numberDot, 3, "circle", "dot", rangeColor};
}

class OrbitRound : public Test {
public:
    void deal(const QString &type, int numberDot = 8, int rangeColor = 2) {
        round.emplace(levelOf(type, numberDot, rangeColor), random);
    }
    int placeOf(int value) const {
        // For an absent value this is the size of the board, which is no valid position.
        return static_cast<int>(std::ranges::find(round->board(), value) - round->board().begin());
    }
    int placeNotOf(int value) const {
        // The board must hold some other value, or the search runs past its end.
        int position = 0;
        while (round->board()[position] == value) ++position;
        return position;
    }
    Outcome answer(int position) {
        round->actionColour(position);
        return round->actionChoiceColor();
    }
    Outcome findTarget() {
        // The target has to be armed before a position counts. The round must have a target here,
        // as it is dereferenced.
        round->actionChoiceColor();
        return round->actionColour(placeOf(*round->target()));
    }

    SeededRandom random{1};
    std::optional<Round> round;
};

TEST(OrbitLevels, TheLimitsOfEachType) {
    struct Case {
        const char *type;
        int numberDot;
        int rangeColor;
        bool isPlayable;
    };
    // The K rows agree with rangeColor times the copies fitting into numberDot, at 2 copies for 8
    // dots and 4 for 12: 4 x 2 is 8 and fits, 5 x 2 does not; 3 x 4 is 12 and fits, 4 x 4 does
    // not. With INT_MAX such a product would overflow an int.
    for (const Case &each : std::initializer_list<Case>{{"A", 0, 0, false},
                                                        {"A", 1, 0, true},
                                                        {"F", 16, 0, true},
                                                        {"F", 17, 0, false},
                                                        {"B2", 3, 0, false},
                                                        {"B2", 4, 0, true},
                                                        {"C", 1, 0, false},
                                                        {"E", 2, 0, true},
                                                        {"D3", 3, 0, false},
                                                        {"J1", 3, 0, false},
                                                        {"H", 4, 0, true},
                                                        {"K1", 8, 0, false},
                                                        {"K1", 8, 4, true},
                                                        {"K2", 8, 5, false},
                                                        {"K3", 12, 3, true},
                                                        {"K3", 12, 4, false},
                                                        {"K2", 12, INT_MAX, false}})
        EXPECT_EQ(faultOf(levelOf(each.type, each.numberDot, each.rangeColor)).isEmpty(), each.isPlayable)
            << each.type << ' ' << each.numberDot << ' ' << each.rangeColor;
}

TEST_F(OrbitRound, BoardsKeepTheirPromisesAtEverySize) {
    const auto expectCopies = [this](auto matcher) {
        for (const int value : distinctValues(round->board())) {
            EXPECT_LT(value, round->level.numberDot);
            EXPECT_THAT(std::ranges::count(round->board(), value), matcher);
        }
    };
    for (int trial = 0; trial < 650; ++trial) {
        // Sizes run from 4 to 16, each dealt 50 times in the 650 trials.
        const int size = 4 + trial % 13;
        deal("A", size);
        EXPECT_THAT(distinctValues(round->board()), SizeIs(size));

        deal("C", size);
        // An odd size is rounded down to whole pairs, so 7 gives 6 places. Copies below the board
        // size mean at least two colours.
        EXPECT_THAT(round->board(), SizeIs(size / 2 * 2));
        expectCopies(AllOf(AnyOf(2, 4, 6, 8), Lt(size / 2 * 2)));

        deal("D1", size);
        ASSERT_THAT(distinctValues(round->board()), ElementsAre(Ne(13)));
        EXPECT_THAT(distinctValues(round->candidates()),
                    AllOf(SizeIs(4), Each(Lt(size)), Contains(distinctValues(round->board())[0])));

        deal("H", size);
        EXPECT_THAT(round->candidates(), SizeIs(4));
        // Integer division: 15 dots give 3 copies of each value.
        expectCopies(Eq(size / 4));

        deal("K2", size, size / 4);
        EXPECT_THAT(distinctValues(round->board()), SizeIs(size / 4));
        expectCopies(AllOf(Ge(2), Le(size == 8 ? 2 : 4)));
    }
}

TEST_F(OrbitRound, ATargetMustBeArmedAndStaysArmedAfterAMiss) {
    deal("A", 6);
    EXPECT_EQ(round->actionColour(0), Outcome::Nothing);
    round->actionChoiceColor();
    EXPECT_EQ(round->actionColour(1), Outcome::Wrong);
    EXPECT_EQ(round->actionColour(0), Outcome::Right);
    // One dot was found above, so five remain, and the board changes only after the last.
    for (int found = 1; found < 6; ++found) {
        EXPECT_EQ(round->boardNumber(), 1);
        findTarget();
    }
    EXPECT_EQ(round->boardNumber(), 2);

    deal("B1");
    findTarget();
    EXPECT_EQ(round->boardNumber(), 2);

    deal("B2", 6);
    for (int board = 1; board < 30; ++board) {
        // Counted before the finds, as finishing the board replaces it. The new target is then the
        // value at that index: after 2 copies, position 2 of the new board.
        const auto copies = std::ranges::count(round->board(), *round->target());
        for (int found = 0; found < copies; ++found) findTarget();
        ASSERT_EQ(round->boardNumber(), board + 1);
        EXPECT_EQ(round->target(), round->board()[copies]);
    }
}

TEST_F(OrbitRound, APairNeedsTwoNewPicks) {
    deal("C");
    const int other = placeNotOf(round->board()[0]);
    EXPECT_EQ(answer(0), Outcome::Nothing);
    // The same position again does not make a pair, and the first pick stays until a different
    // colour makes it wrong.
    EXPECT_EQ(answer(0), Outcome::Nothing);
    EXPECT_EQ(answer(other), Outcome::Wrong);
    EXPECT_FALSE(round->isSelected(0) || round->isSelected(other));
    EXPECT_EQ(round->actionChoiceColor(), Outcome::Nothing);
}

TEST_F(OrbitRound, TheDotIsLockedInBeforeACandidateCounts) {
    deal("D1");
    const int dot = placeNotOf(emptyPosition);
    const int colour = round->board()[dot];
    answer(placeOf(emptyPosition));
    EXPECT_FALSE(round->isArmed());
    round->actionColour(dot);
    round->actionPick(colour);
    // This check locks the dot in, and the candidate picked too early is not counted.
    EXPECT_EQ(round->actionChoiceColor(), Outcome::Nothing);
    // The first candidate after the lock stands, so picking the right colour afterwards does not
    // help.
    round->actionPick(colour + 1);
    round->actionPick(colour);
    EXPECT_EQ(round->actionChoiceColor(), Outcome::Wrong);
    EXPECT_EQ(round->boardNumber(), 1);
    EXPECT_FALSE(round->isSelected(dot));
}

TEST_F(OrbitRound, AWrongAnswerShutsTheBoardInTypeEAlone) {
    for (const QString type : {"E", "H", "J1"}) {
        deal(type);
        round->actionColour(0);
        // The value comes from a place that differs from position 0, so it cannot match the colour
        // chosen there.
        round->actionPick(round->board()[placeNotOf(round->board()[0])]);
        EXPECT_EQ(round->actionChoiceColor(), Outcome::Wrong);
        round->actionColour(0);
        EXPECT_EQ(round->isSelected(0), type != "E");
    }
}

TEST_F(OrbitRound, ACheckForgetsThePosition) {
    deal("F");
    // Type F wants the values in order, starting from 0.
    EXPECT_EQ(answer(placeOf(1)), Outcome::Wrong);
    EXPECT_EQ(round->actionChoiceColor(), Outcome::Nothing);
    EXPECT_EQ(answer(placeOf(0)), Outcome::Right);
    EXPECT_EQ(round->actionChoiceColor(), Outcome::Nothing);

    deal("K2");
    round->fade(2);
    // With 8 dots and 2 colours a colour has exactly 2 copies, so two answers end the board; the
    // new one has no target until it has faded.
    for (int copy = 0; copy < 2; ++copy) EXPECT_EQ(answer(placeOf(*round->target())), Outcome::Right);
    EXPECT_FALSE(round->target());
    round->fade(2);
    EXPECT_EQ(round->actionChoiceColor(), Outcome::Nothing);
}

TEST_F(OrbitRound, AFadingBoardOpensAfterASecondAndEndsWithOneColoursCopies) {
    deal("K1");
    const auto colours = distinctValues(round->board());
    EXPECT_FALSE(round->fade(0.9F));
    EXPECT_EQ(answer(placeOf(colours[0])), Outcome::Nothing);
    // 0.9 and 0.2 add up to 1.1, past the one second that the board stays closed.
    EXPECT_TRUE(round->fade(0.2F));
    EXPECT_EQ(answer(placeOf(emptyPosition)), Outcome::Wrong);
    // K1 counts either colour as right, and one answer for each is enough to finish the board.
    for (const int colour : colours) EXPECT_EQ(answer(placeOf(colour)), Outcome::Right);
    EXPECT_EQ(round->boardNumber(), 2);
}

} // namespace
