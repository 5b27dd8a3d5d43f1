/*
 * Checks the drawing of trials and the placing of dots without starting the game. Levels come from
 * levelWith(), which lays a test's members over one playable level, so each case states only what
 * it changes. Scripted draws serve where exact numbers matter, a seeded source where a rule must
 * hold over many draws. GridSettings carry the last cell size from call to call, so the order of
 * the calls counts.
 */
#include "games/number/quantity-sense/arrangements.h"
#include "tests/support/matchers.h"
#include "tests/support/test_devices.h"

#include <QLineF>

using namespace quantity_sense;
using namespace testing;
using enum GridLayout::Constraint;

namespace {

// A playable level with some of its members replaced.
Level levelWith(const QByteArray &members) {
    Level level = *json::parse<Level>(R"({"type": "A", "rangeMin": 0, "rangeMax": 20, "Ratio": 0.75, "timeView": 2,
        "option": [10], "layout": ["Grid"], "Size": [["Large"], ["Large"]]})");
    EXPECT_TRUE(level.readMembers(json::parseObject('{' + members + '}').value()));
    return level;
}

// With Ratio 0.75, 14 gives 10.5 and pairs with 10, while 10 gives 7.5 and pairs with 8, so halves
// go to the even number. For 2 the product 1.5 would round to 2 and tie, and the partner is 3
// instead.
TEST(Trials, ThePartnerFollowsTheRatio) {
    const struct {
        QByteArray members;
        int drawn, partner;
    } cases[] = {{"", 2, 3},
                 {"", 14, 10},
                 {"", 10, 8},
                 {"", 4, 3},
                 {R"("Ratio": 1)", 1, 2},
                 {R"("Ratio": 2, "rangeMin": 6)", 3, 0},
                 {"", 18, 14},
                 {R"("Ratio": 1)", 7, 8},
                 {R"("Ratio": 2, "rangeMin": 6)", 4, 8}};
    for (const auto &[members, drawn, partner] : cases) {
        TestRandom random(1);
        // Each comparison takes two draws, a quantity and a side: 0 puts the drawn quantity first,
        // 1 puts it second.
        random.script = {drawn, 0, drawn, 1};
        EXPECT_THAT(drawComparison(levelWith(members), random), FieldsAre(drawn, partner));
        EXPECT_THAT(drawComparison(levelWith(members), random), FieldsAre(partner, drawn));
    }
}

TEST(Trials, TheCountBandsHaveGapsAt30And50) {
    using enum CountBand;
    // In these cases a quantity above 50 makes a Crowd, and one strictly between 30 and 50 makes
    // Many. Exactly 50 counts for neither, so 50 with 40 is Many but 50 with 30 is Few.
    const std::pair<Comparison, CountBand> cases[] = {
        {{50, 40}, Many}, {{50, 30}, Few}, {{40, 51}, Crowd}, {{31, 2}, Many}, {{30, 29}, Few}};
    for (const auto &[quantities, band] : cases) EXPECT_EQ(quantities.CountMax(), band) << quantities.value1;
}

TEST(Trials, QuantitiesNeverTieAndNeverEqualAReference) {
    SeededRandom random(1);
    for (const char *ratio : {"0.1", "0.5", "0.95", "1", "1.05", "3"}) {
        const Level level = levelWith(QByteArray(R"("Ratio": )") + ratio);
        ASSERT_EQ(faultOf(level), "");
        for (int trial = 0; trial < 300; ++trial) {
            const Comparison quantities = drawComparison(level, random);
            ASSERT_NE(quantities.value1, quantities.value2);
        }
    }

    const Level level = levelWith(R"("type": "P1", "rangeMin": 9, "rangeMax": 15, "option": [10, 11, 13])");
    std::set<std::pair<int, int>> placed;
    for (int trial = 0; trial < 300; ++trial) {
        const int quantity = drawEstimate(level, random);
        placed.insert({quantity, zoneOf(quantity, level.option)});
    }
    // Of 9 to 15, the references 10, 11 and 13 are passed over and 15 is not reached. The zone
    // equals the number of references below the quantity: 12 exceeds 10 and 11, so zone 2. Zone 1,
    // between 10 and 11, holds no whole number.
    EXPECT_THAT(placed, ElementsAre(Pair(9, 0), Pair(12, 2), Pair(14, 3)));
}

TEST(Trials, LevelsBeyondTheLimitsAreUnplayable) {
    // A rangeMin of 16 fails and 15 passes further down: with rangeMax 20 and Ratio 0.75, 20 times
    // 0.75 is 15. The value 2147483647 is the largest 32-bit int, where adding one would overflow.
    for (const char *members : {R"("Ratio": 0)",
                                R"("Ratio": -1)",
                                R"("Ratio": 1e-40)",
                                R"("Ratio": 3e38)",
                                R"("rangeMin": 16)",
                                R"("Ratio": 0.05)",
                                R"("rangeMin": -1)",
                                R"("rangeMin": 2147483647)",
                                R"("rangeMax": 2147483647)",
                                R"("layout": [])",
                                R"("Size": [["Large"]])",
                                R"("type": "J2", "Squares": 1)",
                                R"("timeView": -1)",
                                R"("timeView": 1e30)",
                                R"("type": "N1", "option": [])",
                                R"("type": "N1", "option": [1, 2, 3, 4])",
                                R"("type": "N1", "option": [9, 3])",
                                R"("type": "N1", "option": [-1])",
                                R"("type": "N1", "option": [2147483647])",
                                R"("type": "N1", "rangeMax": 0)"})
        EXPECT_NE(faultOf(levelWith(members)), "") << members;

    // What a level does not use may be empty or out of range: type N1 passes with Ratio 0 and one
    // size list, type A with no options, and Squares with no layout.
    for (const char *members : {R"("type": "N1", "Ratio": 0, "Size": [["Small"]])", R"("rangeMin": 15)",
                                R"("Squares": 1, "layout": [], "Size": [["Large"]])", R"("option": [])"})
        EXPECT_EQ(faultOf(levelWith(members)), "") << members;
}

// No dot touches another, and none leaves its field.
void expectAllVisible(const Arrangement &arranged, int quantity) {
    ASSERT_EQ(std::ssize(arranged.dots), quantity);
    const double cell = arranged.layout.cellSize.width();
    for (auto dot = arranged.dots.begin(); dot != arranged.dots.end(); ++dot) {
        // The slack of a millionth lets dots that just touch pass despite rounding. With cell 80
        // and scale 0.5 the radius is 20.
        const double radius = cell * dot->scale / 2 - 1e-6;
        ASSERT_GT(radius, 5);
        // In a grid the centres lie one cell plus the spacing apart, so that distance has to hold
        // a whole diameter; positions are not looked at.
        if (arranged.layout.constraint != Free) {
            ASSERT_GE(cell + arranged.layout.spacing.width(), 2 * radius);
            continue;
        }
        // Positions are measured from the middle of the room, so in a room 800 wide a dot of
        // radius 20 may sit at most 380 to either side.
        ASSERT_LE(std::abs(dot->position.x()) + radius, arranged.room.width() / 2);
        ASSERT_LE(std::abs(dot->position.y()) + radius, arranged.room.height() / 2);
        ASSERT_TRUE(std::all_of(arranged.dots.begin(), dot, [&](const Dot &other) {
            return QLineF(dot->position, other.position).length() >= radius + cell * other.scale / 2;
        }));
    }
}

TEST(Arrangements, EveryDotCanBeSeen) {
    SeededRandom random(1);
    const Level level = levelWith(R"("Size": [["Large", "Medium", "Small", "Huge"]])");
    const Level expert = levelWith(R"("course": "Expert")");
    GridSettings side;
    GridSettings estimate{.cell = 80};
    for (int quantity = 0; quantity <= mostDots; quantity += 1 + quantity / 6) {
        SCOPED_TRACE(quantity);
        const Comparison quantities{quantity, quantity / 2};
        for (const char *layout : {"Spread", "Grid", "Cluster"}) {
            const FieldOrder order{quantity, Colour::Red, layout, level.Size[0]};
            for (const Level *course : {&level, &expert})
                expectAllVisible(arrangeSide(order, *course, quantities.CountMax(), side, random), quantity);
            expectAllVisible(arrangeEstimate(order, estimate, random), quantity);
        }
        expectAllVisible(arrangeMixed(quantities, drawGroups(level, random), random), quantity + quantity / 2);
        expectAllVisible(arrangeReference(2, quantity, Colour::Red, ReferenceRoom::ForThree), quantity);
    }
}

TEST(Arrangements, ADotLeavesItsDrawnPlaceOnlyWhenThatIsTaken) {
    // The second dot asks for the first one's place and moves less than 100 away; the third is
    // free and must stay exactly where it was drawn.
    const Arrangement arranged =
        spreadOut({{.position = {10, 20}}, {.position = {10, 20}}, {.position = {-200, 0}}}, {800, 500});
    EXPECT_EQ(arranged.dots[0].position, QPointF(10, 20));
    EXPECT_LT(QLineF(arranged.dots[1].position, {10, 20}).length(), 100);
    EXPECT_EQ(arranged.dots[2].position, QPointF(-200, 0));
}

auto IsGrid(GridLayout::Constraint constraint, int count, double cell) {
    return Field(&Arrangement::layout, FieldsAre(constraint, count, QSizeF(cell, cell), _));
}

TEST(Arrangements, GridsFollowTheQuantityAndTheCourse) {
    SeededRandom random(1);
    GridSettings grid;
    const auto side = [&](int quantity, const QByteArray &members) {
        const CountBand band = Comparison{quantity, 1}.CountMax();
        return arrangeSide({quantity, Colour::Red, "Grid", {"Large"}}, levelWith(members), band, grid, random);
    };
    // These calls share grid and must stay in order: 14 sets the cell to 80, which the crowd of 60
    // then keeps, until 15 sets it to 55.
    EXPECT_THAT(side(14, R"("course": "Elementary")"), IsGrid(Columns, 3, 80));
    EXPECT_THAT(side(60, ""), IsGrid(Columns, 7, 80)) << "a crowd keeps the last cell size";
    EXPECT_THAT(side(15, ""), IsGrid(Columns, 7, 55));
    EXPECT_THAT(side(16, ""), IsGrid(Columns, 5, 55));
    EXPECT_THAT(side(12, R"("course": "Expert")"), IsGrid(RowsDownward, 3, 55));
    EXPECT_THAT(side(70, R"("course": "Expert", "column": 4)"), IsGrid(RowsDownward, 4, 40));

    EXPECT_THAT(arrangeEstimate({1, Colour::Red, "Grid", {"Large"}}, grid, random), IsGrid(Rows, 2, 100));
    EXPECT_THAT(arrangeEstimate({121, Colour::Red, "Other", {"Large"}}, grid, random), IsGrid(Columns, 22, 100));

    using enum ReferenceRoom;
    EXPECT_THAT(arrangeReference(1, 45, Colour::Red, ForThree), IsGrid(Rows, 10, 55));
    EXPECT_THAT(arrangeReference(2, 45, Colour::Red, ForFewer), IsGrid(Columns, 5, 80));
    EXPECT_THAT(arrangeReference(2, 60, Colour::Red, ForThree), IsGrid(Columns, 10, 60));
}

TEST(Arrangements, TwoGroupsDifferInColourUnlessTheLevelSaysOtherwise) {
    TestRandom random(1);
    // The second draw repeats the first, yet the groups must differ in colour. With a color member
    // both become Orange, and the shapes tell them apart.
    random.script = {7, 7, 3};
    EXPECT_THAT(drawGroups(levelWith(""), random),
                ElementsAre(FieldsAre(Colour::Yellow, Shape::Dot, _), FieldsAre(Colour::Black, Shape::Dot, _)));
    EXPECT_THAT(
        drawGroups(levelWith(R"("color": 1, "item": 2)"), random),
        ElementsAre(FieldsAre(Colour::Orange, Shape::Dot, _), FieldsAre(Colour::Orange, Shape::Rectangle, _)));
}

} // namespace
