#include "table/bet_spread.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace vorpeth::table {

namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

long long ReadNumber(std::string_view text, std::string_view step, const char* what) {
  text = Trim(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
    throw std::invalid_argument("bet spread: the " + std::string(what) + " in \"" +
                                std::string(step) + "\" is not a whole number");
  }
  return value;
}

}  // namespace

BetSpread::BetSpread() : BetSpread({{1, 2}, {2, 3}, {4, 4}, {6, 5}}) {}

BetSpread::BetSpread(std::vector<std::pair<int, std::int32_t>> steps) : steps_(std::move(steps)) {
  std::sort(steps_.begin(), steps_.end());
  std::int32_t units = 1;
  std::size_t next = 0;
  for (int count = kLowest; count <= kHighest; ++count) {
    while (next < steps_.size() && steps_[next].first <= count) units = steps_[next++].second;
    units_[static_cast<std::size_t>(count - kLowest)] = units;
  }
}

BetSpread BetSpread::Parse(std::string_view text) {
  std::vector<std::pair<int, std::int32_t>> steps;
  if (Trim(text).empty()) throw std::invalid_argument("bet spread: no steps given");
  while (true) {
    const auto comma = text.find(',');
    const std::string_view step = Trim(text.substr(0, comma));
    const auto colon = step.find(':');
    if (colon == std::string_view::npos) {
      throw std::invalid_argument("bet spread: \"" + std::string(step) +
                                  "\" is not a count and units, as in 2:3");
    }
    const long long count = ReadNumber(step.substr(0, colon), step, "count");
    const long long units = ReadNumber(step.substr(colon + 1), step, "number of units");
    if (count < kLowest || count > kHighest) {
      throw std::invalid_argument("bet spread: the count in \"" + std::string(step) +
                                  "\" is outside -128 to 127");
    }
    if (units < 1 || units > kMaxUnits) {
      throw std::invalid_argument("bet spread: the units in \"" + std::string(step) +
                                  "\" are outside 1 to 10000");
    }
    for (const auto& [c, u] : steps) {
      if (c == count) {
        throw std::invalid_argument("bet spread: the count " + std::to_string(count) +
                                    " is given twice");
      }
    }
    steps.emplace_back(static_cast<int>(count), static_cast<std::int32_t>(units));
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  return BetSpread(std::move(steps));
}

std::int32_t BetSpread::MaxUnits() const {
  return *std::max_element(units_.begin(), units_.end());
}

std::string BetSpread::Text() const {
  std::string out;
  for (const auto& [count, units] : steps_) {
    if (!out.empty()) out += ',';
    out += std::to_string(count) + ':' + std::to_string(units);
  }
  return out;
}

}  // namespace vorpeth::table
