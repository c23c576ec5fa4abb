#include "trainer/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace vorpeth {
namespace {

void TrimTrailingZeros(std::string& text) {
  const auto point = text.find('.');
  if (point == std::string::npos) {
    return;
  }
  auto end = text.find_last_not_of('0');
  if (end == point) {
    --end;
  }
  text.erase(end + 1);
}

}  // namespace

std::string NumberToText(std::optional<double> value, char decimalSeparator) {
  if (!value) {
    return {};
  }
  double x = *value;
  if (x == 0.0) {
    x = 0.0;  // no "-0"
  }
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.15g", x);
  std::string text = buffer;
  if (text.find_first_of("eE") != std::string::npos && std::isfinite(x)) {
    // Very large or very small values are still written out in plain digits.
    const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(x))));
    const int decimals = exponent < 14 ? 14 - exponent : 0;
    std::string wide(static_cast<std::size_t>(400 + decimals), '\0');
    const int length = std::snprintf(wide.data(), wide.size(), "%.*f", decimals, x);
    wide.resize(static_cast<std::size_t>(length));
    text = wide;
    TrimTrailingZeros(text);
  }
  if (const auto point = text.find('.'); point != std::string::npos) {
    text[point] = decimalSeparator;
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
