#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "counting/count_rules.h"  // RoundToCents, the two-decimal rounding of every caption

namespace vorpeth {

// The one rule by which the trainer writes every number into a caption and reads it back. Both
// directions are the same whatever C locale the process has set.

// Whether `c` can separate a number's whole part from its fraction: a printable ASCII mark that
// is neither a digit, a letter, a sign nor a space, such as '.', ',' or '\''.
bool IsDecimalSeparator(char c);

// Decimal digits with a leading "-" when negative; a fraction with `decimalSeparator`, a single 0
// before it when the size is below 1, at most 15 significant digits (the rest written as zeros),
// no trailing zeros: 8, 7.5, 0.5, -3, 1e300 / 3 as 333333333333333 and 285 zeros. The largest
// doubles, whose 15 digits would round past every double, are written as 179769313486231 and 294
// zeros, so that every text reads back. A missing value gives empty text.
std::string NumberToText(std::optional<double> value, char decimalSeparator);

// The reverse, for texts written by NumberToText; empty text (or anything else) is no number.
std::optional<double> TextToNumber(std::string_view text, char decimalSeparator);

}  // namespace vorpeth
