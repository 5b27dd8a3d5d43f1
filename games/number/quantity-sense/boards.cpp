/*
 * Lays out one trial on screen from a level and quantities that are already drawn. TestGenerator
 * chooses the board and method by kindOf(), after faultOf() has passed the level, so sizes,
 * layouts and references are indexed here without further checks. The trial methods take colours
 * and layouts from engine.random(), let an arrange function turn them into an Arrangement, and
 * hand that to a DotField. Side and zone numbers match TestGenerator's rightChoice.
 */
#include "games/number/quantity-sense/boards.h"

namespace quantity_sense {
namespace {

// In the order of Colour, whose value is the index: Colour::Red is 6 and finds the seventh entry.
// A new colour needs its name at the same place here and its hue in dress().
constexpr std::array<Phrase, colourCount> colourNames{{
    {.en = u"Black", .tr = u"Siyah", .zh = u"黑色"},
    {.en = u"Blue", .tr = u"Mavi", .zh = u"蓝色"},
    {.en = u"Green", .tr = u"Yeşil", .zh = u"绿色"},
    {.en = u"Orange", .tr = u"Turuncu", .zh = u"橙色"},
    {.en = u"Pink", .tr = u"Pembe", .zh = u"粉色"},
    {.en = u"Purple", .tr = u"Mor", .zh = u"紫色"},
    {.en = u"Red", .tr = u"Kırmızı", .zh = u"红色"},
    {.en = u"Yellow", .tr = u"Sarı", .zh = u"黄色"},
}};
constexpr std::array<Phrase, 2> shapeNames{{
    {.en = u"Dots", .tr = u"Noktalar", .zh = u"圆点"},
    {.en = u"Rectangles", .tr = u"Dikdörtgenler", .zh = u"长方形"},
}};
constexpr std::pair<const char *, Phrase> sizeNames[] = {
    {"Large", {.en = u"Large", .tr = u"Büyük", .zh = u"大"}},
    {"Medium", {.en = u"Medium", .tr = u"Orta", .zh = u"中"}},
    {"Small", {.en = u"Small", .tr = u"Küçük", .zh = u"小"}},
};

constexpr Phrase fewer{.en = u"Fewer", .tr = u"Daha az", .zh = u"更少"};
constexpr Phrase between{.en = u"Between", .tr = u"Arasında", .zh = u"之间"};
constexpr Phrase more{.en = u"More", .tr = u"Daha çok", .zh = u"更多"};

// A group's button names what tells it from the other group.
Phrase nameOf(const Group &group, const Group &other) {
    // Shape decides first, then size, then colour. Two blue groups, one Large and one Small, are
    // named by size. A size that sizeNames lacks falls through to the colour.
    if (group.shape != other.shape) return shapeNames.at(static_cast<size_t>(group.shape));
    if (group.colour == other.colour && group.sizes != other.sizes)
        for (const auto &[size, name] : sizeNames)
            if (group.sizes.front() == size) return name;
    return colourNames.at(static_cast<size_t>(group.colour));
}

} // namespace

ComparisonBoard::ComparisonBoard(Scene &home, Shell &app) : ShellComponent(home, app) {
    panelDotBig1.hide();
}

void ComparisonBoard::showPanelsOf(Kind kind) {
    for (SceneObject *panel : {&paneldot1, &paneldot2}) panel->setVisible(kind == Kind::TwoFields);
    for (SceneObject *panel : {&paneldot3, &panelButton}) panel->setVisible(kind == Kind::OneField);
}

void ComparisonBoard::Generate1Squares(const Level &level, Comparison quantities) {
    showPanelsOf(Kind::OneField);
    // One draw serves both the buttons and the field, so a button pictures the group it stands
    // for.
    const std::array<Group, 2> groups = drawGroups(level, engine.random());
    for (size_t side = 0; side < groups.size(); ++side) {
        dress(groupButtons[side], groups[side].colour, groups[side].shape);
        groupButtons[side].setScale(sampleScale(groups[side]));
        groupButtons[side].setText(say(nameOf(groups[side], groups[1 - side])));
    }
    Dot3.createDots(arrangeMixed(quantities, groups, engine.random()));
}

void ComparisonBoard::Generate2Squares(const Level &level, Comparison quantities) {
    showPanelsOf(Kind::TwoFields);
    Random &random = engine.random();
    const std::array layouts{random.pick(level.layout), random.pick(level.layout)};
    const Colour shared = drawColour(random);
    // -1 matches no side, so outside expert levels both fields show dots. An expert level has side
    // 0 or 1 written as a numeral.
    const int numeralSide = isExpert(level) ? random.range(0, 2) : -1;

    for (const int side : {0, 1}) {
        DotField &field = side == 0 ? Dot1 : Dot2;
        FieldOrder order{side == 0 ? quantities.value1 : quantities.value2, shared, layouts[side],
                         level.Size[side]};
        if (side == numeralSide) {
            field.showNumeral(order.quantity);
        } else {
            // Replaces the shared colour for this field alone; its button, dressed below, follows.
            if (level.color == 2) order.colour = drawColour(random);
            field.createDots(arrangeSide(order, level, quantities.CountMax(), grids[side], random));
        }
        dress(fieldButtons[side], order.colour, Shape::Dot);
    }
}

void ComparisonBoard::cleanDot() {
    for (DotField *field : {&Dot1, &Dot2, &Dot3}) field->cleanDot();
}

EstimateBoard::EstimateBoard(Scene &home, Shell &app) : ShellComponent(home, app) {
    panelDotBig2.hide();
}

void EstimateBoard::generatetypeOption(const Level &level, int quantity) {
    Random &random = engine.random();
    const FieldOrder order{quantity, drawColour(random), random.pick(level.layout), level.Size[0]};
    showReferences(level, order.colour);

    // createDots() clears only the field it fills. The other one relies on cleanDot(), which
    // GenerateDots() calls before each trial.
    const bool spread = isSpread(order.layout);
    PanelShowDotSpread.setVisible(spread);
    PanelShowDotGrild.setVisible(!spread);
    (spread ? Dot4Spread : Dot4Grid).createDots(arrangeEstimate(order, grid, random));
}

void EstimateBoard::showReferences(const Level &level, Colour colour) {
    const int count = static_cast<int>(level.option.size());
    // Must precede the panels, since arrangeReference() below takes it.
    if (count == mostReferences) state.countOption = ReferenceRoom::ForThree;
    panelAnswer.setLook("numerals", showsReferenceNumerals(level));
    panelAnswer.setLook("references", count);

    // There is one zone more than references. With two references, zone 0 is fewer, zone 1
    // between, zone 2 more, and zone 3 is hidden. At least one reference is required by
    // faultOfReferences(), so the first and last visible zones differ.
    for (int zone = 0; zone <= mostReferences; ++zone) {
        zones[zone].setVisible(zone <= count);
        zones[zone].setText(say(zone == 0 ? fewer : zone == count ? more : between));
        zones[zone].setLook("arrow", zone == 0 ? "fewer" : zone == count ? "more" : "between");
    }
    for (int panel = 0; panel < mostReferences; ++panel) {
        cells[panel].setVisible(panel < count);
        // level.option has no entry for a hidden panel.
        if (panel >= count) continue;
        if (showsReferenceNumerals(level))
            references[panel].showNumeral(level.option[panel]);
        else
            references[panel].createDots(arrangeReference(panel, level.option[panel], colour, state.countOption));
    }
}

void EstimateBoard::cleanDot() {
    Dot4Spread.cleanDot();
    Dot4Grid.cleanDot();
}

} // namespace quantity_sense
