#pragma once

// The quantities of a trial, the right answer to it, and the limits within which a level can be played.

#include "engine/random.h"
#include "games/number/quantity-sense/records.h"

#include <span>

namespace quantity_sense {

using Level = APIServer::DataLevelDots;

// No quantity that is drawn as dots is larger.
constexpr int mostDots = 300;
constexpr int mostReferences = 3;

enum class Kind { TwoFields, OneField, Estimate };
Kind kindOf(const Level &level);

inline bool showsReferenceNumerals(const Level &level) {
    return level.type == "Q1" || level.type == "R1";
}
inline bool hasSizeForEachGroup(const Level &level) {
    return level.type == "J2";
}
inline bool isExpert(const Level &level) {
    return level.course == "Expert";
}

// Why a level cannot be played; empty if it can. All that follows takes playable levels only.
QString faultOf(const Level &level);

// The more dots a trial has, the smaller they are drawn.
enum class CountBand { Few, Many, Crowd };

// The two quantities of a which-has-more trial, in the order of their buttons. They never tie.
struct Comparison {
    int valueAnswer() const { return std::max(value1, value2); }
    CountBand CountMax() const;

    int value1 = 0;
    int value2 = 0;
};
Comparison drawComparison(const Level &level, Random &random);

// The quantity of an estimate-and-place trial. It equals no reference.
int drawEstimate(const Level &level, Random &random);
// The zone in which it lies, from 0 for the one below the first reference.
int zoneOf(int quantity, std::span<const int> references);

} // namespace quantity_sense
