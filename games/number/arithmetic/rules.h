#pragma once

// The kinds of game and of round type, and which levels can be played.

#include "games/number/arithmetic/records.h"

namespace arithmetic {

// The rule by which two squares make a pair.
enum class MathType { Add, Sub, MulDiv };

enum class RoundType {
    A, // gaps among given numbers
    B, // pairs
    C, // a table, whose first row and column are its headings
    D, // problems that are revealed one by one
    Unknown
};

MathType mathTypeOf(const QString &code);
RoundType typeOf(const APIServer::dataMM &round);
std::optional<int> integerOf(const QString &text);

// Whether a number is typed into the square.
bool takesEntry(RoundType type, const APIServer::squares &square);
// The square that a record names, counted row by row; nothing if the grid has no such square.
std::optional<int> indexOf(const APIServer::numbers &place, const APIServer::dataMM &round);

// Why a level cannot be played; empty if it can.
QString faultOf(const APIServer::levelMM &level, MathType mathType);

} // namespace arithmetic
