#pragma once

#include <string_view>

namespace vorpeth::drill {

// The drills. True count is for balanced systems, Key count for unbalanced ones.
enum class DrillKind { Countdown, TrueCount, Bet, KeyCount, DecksLeft };
inline constexpr DrillKind kLastDrill = DrillKind::DecksLeft;

// "Deck countdown", "True count", "Bet", "Key count", "Decks left".
std::string_view DrillName(DrillKind drill);

}  // namespace vorpeth::drill
