/*
 * Decides what kind of trial a level asks for, whether it can be played, and which quantities a
 * trial shows. faultOf() must pass a level before anything is drawn from it: the draws convert
 * floats to int and rely on the ratio, range and reference order that it has checked. An empty
 * fault text means that the level is playable.
 */
#include "games/number/quantity-sense/trials.h"

#include <cmath>

namespace quantity_sense {
namespace {

constexpr float longestView = 3600;

// A range may begin at 0, but no draw starts below one dot.
int smallestOf(const Level &level) {
    return std::max(level.rangeMin, 1);
}

// Whole, but a float: before the level is checked it may be beyond any int.
float dividedByRatio(float quantity, const Level &level) {
    return std::ceil(quantity / level.Ratio);
}

// With a rangeMin of 10 and a ratio of 0.5 the draw starts at 20; a rangeMax of 15 would then
// leave nothing to draw, which faultOfRatio() refuses.
float lowestDrawOf(const Level &level) {
    return dividedByRatio(static_cast<float>(smallestOf(level)), level);
}

// An exact half goes to the even neighbour.
float partnerOf(float drawn, const Level &level) {
    if (drawn > lowestDrawOf(level)) return std::nearbyint(drawn * level.Ratio);
    return drawn >= static_cast<float>(smallestOf(level)) ? dividedByRatio(drawn, level) : 0;
}

QString faultOfRatio(const Level &level) {
    if (level.Ratio <= 0) return "its ratio is not above 0";
    const float lowest = lowestDrawOf(level);
    const auto end = static_cast<float>(level.rangeMax);
    if (lowest > end) return "its ratio leaves no quantity in its range";
    // Above the lowest draw the partner grows with the quantity, so checking the lowest and the
    // highest draw covers those between. With a rangeMax of 60 and a ratio of 1.5, the highest
    // draw is 59 and its partner 88.
    if (std::max(partnerOf(lowest, level), partnerOf(std::max(lowest, end - 1), level)) > mostDots)
        return "its ratio asks for too many dots";
    return {};
}

QString faultOfReferences(const Level &level) {
    const std::vector<int> &references = level.option;
    if (level.rangeMax < smallestOf(level)) return "its range is empty";
    if (references.empty() || references.size() > mostReferences) return "it needs one to three references";
    if (!std::ranges::is_sorted(references)) return "its references do not ascend";
    // Since the references ascend, the first and last bound the others. The upper limit holds only
    // for references shown as dots; a numeral may be larger.
    if (references.front() < 0 || (references.back() > mostDots && !showsReferenceNumerals(level)))
        return "a reference cannot be drawn";
    return {};
}

bool hasSizes(const Level &level) {
    // Counts a missing field as having no sizes, rather than reading past the end.
    const auto listed = [&](size_t field) { return field < level.Size.size() ? level.Size[field].size() : 0; };
    switch (kindOf(level)) {
    case Kind::TwoFields: return listed(0) > 0 && listed(1) > 0;
    case Kind::OneField: return listed(0) >= (hasSizeForEachGroup(level) ? 2 : 1);
    case Kind::Estimate: break;
    }
    return listed(0) > 0;
}

} // namespace

Kind kindOf(const Level &level) {
    if (level.type == "N1" || level.type == "P1" || showsReferenceNumerals(level)) return Kind::Estimate;
    return level.Squares == 1 ? Kind::OneField : Kind::TwoFields;
}

QString faultOf(const Level &level) {
    if (level.rangeMin < 0 || level.rangeMax > mostDots) return "its range is beyond what can be drawn";
    if (level.timeView < 0 || level.timeView > longestView) return "its view time is negative or endless";
    // A mixed field never uses the level's layout, so it may lack one.
    if (level.layout.empty() && kindOf(level) != Kind::OneField) return "it has no layout";
    if (!hasSizes(level)) return "it lacks dot sizes";
    return kindOf(level) == Kind::Estimate ? faultOfReferences(level) : faultOfRatio(level);
}

// Exactly 50 counts for neither of the upper bands.
CountBand Comparison::CountMax() const {
    const auto isMany = [](int quantity) { return quantity > 30 && quantity < 50; };
    // An answer of 60 makes a Crowd whatever the other quantity is; 28 and 42 make Many.
    if (valueAnswer() > 50) return CountBand::Crowd;
    return isMany(value1) || isMany(value2) ? CountBand::Many : CountBand::Few;
}

Comparison drawComparison(const Level &level, Random &random) {
    const int drawn = random.range(static_cast<int>(lowestDrawOf(level)), level.rangeMax);
    int partner = static_cast<int>(partnerOf(static_cast<float>(drawn), level));
    // A ratio near 1 can round to the same number, and equal quantities would have no right
    // answer. The next line then shuffles the sides.
    if (partner == drawn) ++partner;
    return random.range(0, 2) == 1 ? Comparison{partner, drawn} : Comparison{drawn, partner};
}

int drawEstimate(const Level &level, Random &random) {
    int quantity = random.range(smallestOf(level), level.rangeMax);
    // One pass is enough because the references ascend: with 10, 11 and 20, a draw of 10 moves to
    // 11 and then to 12. The quantity thus never equals a reference and lies in a single zone.
    for (const int reference : level.option)
        if (quantity == reference) ++quantity;
    return quantity;
}

int zoneOf(int quantity, std::span<const int> references) {
    // The zone is the number of references below the quantity: with 10, 20 and 30, a quantity of
    // 15 is in zone 1 and 35 in zone 3.
    return static_cast<int>(std::ranges::lower_bound(references, quantity) - references.begin());
}

} // namespace quantity_sense
