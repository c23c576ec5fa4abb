#include "drill/answer_text.h"

#include <cmath>
#include <cstdlib>

namespace vorpeth::drill {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) {
    return {};
  }
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

// More integer digits than this cannot be in range and would overflow.
constexpr std::size_t kMaxIntegerDigits = 12;

}  // namespace

ReadResult ReadAnswer(std::string_view text, char decimalSeparator, const AnswerLimits& limits) {
  const std::string_view answer = Trim(text);
  const std::string range = "Type a number from " +
                            HundredthsText(limits.lowest, decimalSeparator) + " to " +
                            HundredthsText(limits.highest, decimalSeparator) + ".";
  if (answer.empty()) {
    return std::string("Type your answer first. ") + range;
  }
  std::size_t at = 0;
  const bool negative = answer[0] == '-';
  if (negative) {
    ++at;
  }
  std::string whole;
  std::string fraction;
  bool separator = false;
  for (; at < answer.size(); ++at) {
    const char c = answer[at];
    if (IsDigit(c)) {
      (separator ? fraction : whole) += c;
    } else if ((c == decimalSeparator || c == '.') && !separator) {
      separator = true;
    } else {
      whole.clear();
      fraction.clear();
      break;
    }
  }
  if (at != answer.size() || (whole.empty() && fraction.empty())) {
    return "\"" + std::string(answer) +
           "\" is not a number. Use digits, a minus sign in front of a negative number" +
           (limits.decimals > 0 ? std::string(" and the decimal separator") : std::string()) +
           ". " + range;
  }
  if (fraction.size() > static_cast<std::size_t>(limits.decimals)) {
    if (limits.decimals == 0) {
      return "Type a whole number, without a fraction. " + range;
    }
    return "Type at most " + std::to_string(limits.decimals) + " decimals. " + range;
  }
  const auto firstNonZero = whole.find_first_not_of('0');
  if (firstNonZero != std::string::npos && whole.size() - firstNonZero > kMaxIntegerDigits) {
    return std::string(answer) + " is out of range. " + range;
  }
  long long value = whole.empty() ? 0 : std::stoll(whole) * 100;
  fraction.resize(2, '0');
  value += std::stoll(fraction);
  if (negative) {
    value = -value;
  }
  if (value < limits.lowest || value > limits.highest) {
    return std::string(answer) + " is out of range. " + range;
  }
  return value;
}

std::string HundredthsText(long long hundredths, char decimalSeparator) {
  const bool negative = hundredths < 0;
  const unsigned long long size =
      negative ? 0ull - static_cast<unsigned long long>(hundredths)
               : static_cast<unsigned long long>(hundredths);
  std::string text = negative ? "-" : "";
  text += std::to_string(size / 100);
  const unsigned long long cents = size % 100;
  if (cents != 0) {
    text += decimalSeparator;
    text += static_cast<char>('0' + cents / 10);
    if (cents % 10 != 0) {
      text += static_cast<char>('0' + cents % 10);
    }
  }
  return text;
}

long long ToHundredths(double value) { return std::llround(value * 100.0); }

}  // namespace vorpeth::drill
