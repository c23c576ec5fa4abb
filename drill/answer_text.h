#pragma once

// Reading the answer a user types, and writing the drill's numbers. Numbers are kept as whole
// hundredths so that grading never meets a rounding error: 2.4 is 240, -3 is -300.

#include <chrono>
#include <string>
#include <string_view>
#include <variant>

namespace vorpeth::drill {

struct AnswerLimits {
  int decimals;        // 0 for a count or a bet, 2 for a true count
  long long lowest;    // in hundredths
  long long highest;   // in hundredths
};

// Either the answer in hundredths or a message saying, in plain words, why the text is no answer.
using ReadResult = std::variant<long long, std::string>;

// Accepts an optional minus sign, digits and one decimal separator (the locale's, or '.') with at
// most `limits.decimals` digits after it; spaces around the text are ignored. Nothing else is a
// number: no plus sign, no thousands separators, no exponent.
ReadResult ReadAnswer(std::string_view text, char decimalSeparator, const AnswerLimits& limits);

// Hundredths as the window shows them: no trailing zeros, the locale's separator: 240 is "2.4",
// -300 is "-3", 87 is "0.87".
std::string HundredthsText(long long hundredths, char decimalSeparator);

// Hundredths of a double, to the nearest.
long long ToHundredths(double value);

// A time in hundredths of a second, to the nearest (an exact half up); a time below zero, which
// only a clock set back can give, is no time at all: 0.
long long TimeHundredths(std::chrono::milliseconds time);

// A pace as the window and the verdicts write it: "1 card a second", "1.25 cards a second".
std::string PaceText(double cardsPerSecond, char decimalSeparator);

// A count with its noun: "1 card", "52 cards".
std::string Plural(long long n, std::string_view one, std::string_view many);

}  // namespace vorpeth::drill
