#pragma once

// Picks the rounds of a level that can be played, so that one bad round leaves the others to be played.

#include "engine/log.h"

#include <QString>

#include <algorithm>
#include <ranges>
#include <vector>

// The indexes of the rounds from `first` on in which `faultOf` finds nothing wrong, in their order. The others go
// to the log.
template <class Round, class FaultOf>
std::vector<size_t> playableRounds(const std::vector<Round> &rounds, FaultOf faultOf, size_t first = 0) {
    std::vector<size_t> playable;
    for (size_t index = first; index < rounds.size(); ++index) {
        if (const QString fault = faultOf(rounds[index]); fault.isEmpty())
            playable.push_back(index);
        else
            qCWarning(gameLog).noquote() << "round" << index << "is left out:" << fault;
    }
    return playable;
}

// Why a level of these rounds cannot be played: because none of them can, or because there are none. Empty if one
// can.
template <std::ranges::forward_range Rounds, class FaultOf>
QString faultOfEveryRound(const Rounds &rounds, FaultOf faultOf) {
    if (std::ranges::empty(rounds)) return "it has no rounds";
    if (std::ranges::any_of(rounds, [&](const auto &round) { return faultOf(round).isEmpty(); })) return {};
    return "none of its rounds can be played; the first: " + faultOf(*std::ranges::begin(rounds));
}
