/*
 * Checks hue-grid's rules as plain functions, without an app: how a tap changes a cell's colour,
 * when an answer matches, what the six views show and which take taps, and how they are laid out.
 * Small builders make the rounds and levels; their grids are empty, so just the number of grids
 * can matter.
 */
#include "games/memory/hue-grid/sizes.h"
#include "tests/support/matchers.h"

using namespace testing;
using namespace hue_grid;

namespace {

APIServer::DataRoundES roundOf(const char *type, int grids) {
    return {{}, type, std::vector<APIServer::DataRoundES::Rows>(grids)};
}

APIServer::DataLevelES levelOf(int x, int y, int lines = 1) {
    APIServer::DataLevelES level;
    level.x = x;
    level.y = y;
    level.grid_lines = lines;
    return level;
}

TEST(HueGridRules, TheCycleIsCutShortAfterTheLevelsColours) {
    // The number of colours is held between one and four: 0 acts as 1 and 99 as 4. With two
    // colours, the taps give blue, red, blank and blue again.
    for (const auto &[colours, expected] : {std::pair{0, "blue,,blue,,blue"},
                                            {2, "blue,red,,blue,red"},
                                            {3, "blue,red,yellow,,blue"},
                                            {4, "blue,red,yellow,green,"},
                                            {99, "blue,red,yellow,green,"}}) {
        Entries entries{{{1, 1}, "red"}};
        QStringList seen;
        while (seen.size() < 5) {
            seen << advanceColour(entries, {1, 2}, colours);
            QStringList texts;
            for (const Entry &entry : entries) texts << answerText(entry);
            // A blank takes the cell's entry out instead of leaving an empty one, and the other
            // cell's red entry stays untouched.
            EXPECT_EQ(texts.join(' '), seen.last().isEmpty() ? "11red" : "11red 12" + seen.last());
        }
        EXPECT_EQ(seen.join(','), expected);
    }
}

TEST(HueGridRules, AnAnswerNeedsTheSameEntriesInAnyOrder) {
    const std::vector<QString> answers{"21red", "12blue"};
    EXPECT_TRUE(checkanwserArray({{{1, 2}, "blue"}, {{2, 1}, "red"}}, answers));
    // One entry missing, one of the wrong colour, and one too many.
    for (const Entries &wrong : {Entries{{{1, 2}, "blue"}},
                                 {{{1, 2}, "red"}, {{2, 1}, "red"}},
                                 {{{1, 2}, "blue"}, {{2, 1}, "red"}, {{2, 2}, "red"}}})
        EXPECT_FALSE(checkanwserArray(wrong, answers));
}

// A letter for each view: hidden (-), a pattern (p) or blank (b), in capitals if it takes taps.
TEST(HueGridRules, EachRoundGivesTheViewsTheirRoles) {
    // The flags pass from row to row of the table, so its order matters: the last row has no type
    // and keeps the tap on Grid5 that G33 gave. With one grid, E2 has its blank in Grid1 at side 6
    // but in Grid6 at side 7.
    TapFlags flags = firstTapFlags;
    for (const auto &[type, grids, side, expected] : {std::tuple{"E1", 1, 3, "p----B"},
                                                      {"E2", 1, 6, "B----p"},
                                                      {"E2", 1, 7, "p----B"},
                                                      {"E2", 3, 3, "Bpp--p"},
                                                      {"G32", 5, 3, "pppppB"},
                                                      {"G31", 6, 3, "pppppP"},
                                                      {"G32", 6, 3, "pppPpp"},
                                                      {"G33", 6, 3, "ppppPp"},
                                                      {"", 6, 3, "ppppPp"}}) {
        flags = tapFlagsFor(levelOf(side, side), roundOf(type, grids), flags);
        QString roles;
        for (const Place view : {Grid1, Grid2, Grid3, Grid4, Grid5, Grid6}) {
            const std::optional<Content> content = contentOf(view, levelOf(side, side), roundOf(type, grids));
            const QChar role = !content ? '-' : content->isBlank ? 'b' : 'p';
            roles += flags[view] ? role.toUpper() : role;
        }
        EXPECT_EQ(roles, expected) << type << ' ' << grids;
    }
}

TEST(HueGridRules, SmallE2ViewsStackAndOthersStandInRows) {
    EXPECT_THAT(arrangementOf(levelOf(3, 3, 0), roundOf("E2", 1)), FieldsAre(1, 330, QSizeF(67, 30)));
    EXPECT_THAT(arrangementOf(levelOf(3, 3), roundOf("E2", 5)), FieldsAre(2, 280, QSizeF(0, 100)));
    EXPECT_THAT(arrangementOf(levelOf(7, 7, 0), roundOf("E2", 1)), FieldsAre(2, 590, QSizeF(30, 0)));
    EXPECT_THAT(arrangementOf(levelOf(4, 4), roundOf("U", 2)), FieldsAre(3, 340, QSizeF(67, 0)));
    EXPECT_THAT(arrangementOf(levelOf(4, 4), roundOf("G31", 6)), FieldsAre(3, 330, QSizeF(67, 37)));
    // Views of one level can differ: with five grids at 7 x 7, Grid5 has cells of 90 and Grid4 of
    // 85.
    EXPECT_EQ(cellSide(Grid5, levelOf(7, 7), roundOf("U", 5)), 90);
    EXPECT_EQ(cellSide(Grid4, levelOf(7, 7), roundOf("U", 5)), 85);
}

} // namespace
