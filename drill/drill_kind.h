#pragma once

// The kinds of drill and of grading, and their names as the window and the record show them.

#include <string_view>

namespace vorpeth::drill {

// The three drills.
enum class DrillKind { Countdown, TrueCount, Bet };

// How close a true count must be: the same hundredths, within 0.25 (what rounding to the nearest
// half can miss by), or within 0.5 (rounding to the nearest whole).
enum class Tolerance { Exact, NearestHalf, NearestWhole };

// "Deck countdown", "True count", "Bet"; a value the type does not name throws std::out_of_range.
std::string_view DrillName(DrillKind drill);

// "exact", "nearest half", "nearest whole"; a value the type does not name throws
// std::out_of_range.
std::string_view ToleranceName(Tolerance tolerance);

}  // namespace vorpeth::drill
