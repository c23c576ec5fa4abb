#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shoe/count_rules.h"  // RoundToCents, the two-decimal rounding of every caption

namespace vorpeth {

// The one rule by which the trainer writes every number into a caption and reads it back.

// Decimal digits with a leading "-" when negative; a fraction with `decimalSeparator`, a single 0
// before it when the size is below 1, at most 15 significant digits, no trailing zeros: 8, 7.5,
// 0.5, -3. A missing value gives empty text.
std::string NumberToText(std::optional<double> value, char decimalSeparator);

// The reverse, for texts written by NumberToText; empty text (or anything else) is no number.
std::optional<double> TextToNumber(std::string_view text, char decimalSeparator);

}  // namespace vorpeth
