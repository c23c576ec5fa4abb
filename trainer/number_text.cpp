#include "trainer/number_text.h"

#include <charconv>
#include <cmath>
#include <string>

namespace vorpeth {
namespace {

constexpr int kSignificantDigits = 15;
// The largest number of 15 significant digits that a double holds: the largest doubles would
// round up to 1.79769313486232e308, which no double reaches, so they are written as this.
constexpr double kLargestWritten = 1.79769313486231e308;

}  // namespace

bool IsDecimalSeparator(char c) {
  const bool printable = c > ' ' && c < 0x7F;
  const bool digit = c >= '0' && c <= '9';
  const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
  return printable && !digit && !letter && c != '+' && c != '-';
}

std::string NumberToText(std::optional<double> value, char decimalSeparator) {
  if (!value) {
    return {};
  }
  double x = *value == 0.0 ? 0.0 : *value;  // no "-0"
  char buffer[64];
  if (!std::isfinite(x)) {
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, x).ptr;
    return std::string(buffer, end);
  }
  if (std::fabs(x) > kLargestWritten) x = std::copysign(kLargestWritten, x);
  // d.dddddddddddddde+XX: the value rounded to 15 significant digits.
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific,
                                 kSignificantDigits - 1)
                       .ptr;
  const std::string_view scientific(buffer, static_cast<std::size_t>(end - buffer));
  const auto e = scientific.find('e');
  int exponent = 0;
  std::from_chars(scientific.data() + e + 1 + (scientific[e + 1] == '+'), end, exponent);
  char digits[kSignificantDigits];
  std::size_t count = 0;
  for (char c : scientific.substr(0, e)) {
    if (c >= '0' && c <= '9') digits[count++] = c;
  }
  while (count > 1 && digits[count - 1] == '0') --count;
  const std::string_view significant(digits, count);

  std::string text;
  if (x < 0) text.push_back('-');
  const int wholeDigits = exponent + 1;
  if (wholeDigits <= 0) {
    text.push_back('0');
    text.push_back(decimalSeparator);
    text.append(static_cast<std::size_t>(-wholeDigits), '0');
    text.append(significant);
  } else if (static_cast<std::size_t>(wholeDigits) >= count) {
    text.append(significant);
    text.append(static_cast<std::size_t>(wholeDigits) - count, '0');
  } else {
    text.append(significant.substr(0, static_cast<std::size_t>(wholeDigits)));
    text.push_back(decimalSeparator);
    text.append(significant.substr(static_cast<std::size_t>(wholeDigits)));
  }
  return text;
}

std::optional<double> TextToNumber(std::string_view text, char decimalSeparator) {
  if (text.empty()) {
    return std::nullopt;
  }
  std::string plain(text);
  if (decimalSeparator != '.' && plain.find('.') != std::string::npos) {
    return std::nullopt;
  }
  if (const auto point = plain.find(decimalSeparator); point != std::string::npos) {
    plain[point] = '.';
  }
  double value = 0.0;
  const char* first = plain.data();
  const char* last = plain.data() + plain.size();
  const auto [end, error] = std::from_chars(first, last, value);
  if (error != std::errc() || end != last) {
    return std::nullopt;
  }
  return value;
}

}  // namespace vorpeth
