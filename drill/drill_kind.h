#pragma once

#include <string_view>

namespace vorpeth::drill {

// The three drills.
enum class DrillKind { Countdown, TrueCount, Bet };

// "Deck countdown", "True count", "Bet".
std::string_view DrillName(DrillKind drill);

}  // namespace vorpeth::drill
