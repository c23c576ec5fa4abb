/*
 * Names the rounding modes and fills a true counter's two tables of reciprocals in 32-bit fixed
 * point.
 */
#include "table/true_count.h"

namespace vorpeth::table {

std::string_view RoundingName(Rounding rounding) {
  switch (rounding) {
    case Rounding::Truncate:
      return "truncate";
    case Rounding::Nearest:
      return "nearest";
    case Rounding::Floor:
    default:
      return "floor";
  }
}

TrueCounter::TrueCounter(Rounding rounding) : rounding_(rounding), magic_{}, magic2_{} {
  // Starts at 1, since 0 would divide by zero; for 3, magic_ holds 1431655765 + 1.
  for (std::uint64_t u = 1; u <= kMaxUnseen; ++u) {
    magic_[u] = static_cast<std::uint64_t>((std::uint64_t{1} << 32) / u + 1);
    magic2_[u] = static_cast<std::uint64_t>((std::uint64_t{1} << 32) / (2 * u) + 1);
  }
}

}  // namespace vorpeth::table
