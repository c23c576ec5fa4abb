#pragma once

// The kinds of drill and their names as the window and the record show them. How a true count
// is graded is drill/conventions.h.

#include <string_view>

namespace vorpeth::drill {

// The drills. True count is for balanced systems, Key count for unbalanced ones.
enum class DrillKind { Countdown, TrueCount, Bet, KeyCount, DecksLeft };
inline constexpr DrillKind kLastDrill = DrillKind::DecksLeft;

// "Deck countdown", "True count", "Bet", "Key count", "Decks left"; a value the type does not
// name throws std::out_of_range.
std::string_view DrillName(DrillKind drill);

}  // namespace vorpeth::drill
