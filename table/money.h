#pragma once

// Money at the table is counted in tenths of a betting unit, as a 64-bit integer. Every payout
// of a whole-unit bet is a whole number of tenths (3:2 pays 15 tenths a unit, 6:5 pays 12, an
// insurance stake or a surrender is 5), so sums over any number of rounds, and the merge of a
// simulation's parts, are exact.

#include <cstdint>

namespace vorpeth::table {

using Tenths = std::int64_t;

inline constexpr Tenths kTenthsPerUnit = 10;

constexpr Tenths UnitsToTenths(std::int64_t units) { return units * kTenthsPerUnit; }
constexpr double TenthsToUnits(Tenths tenths) { return static_cast<double>(tenths) / kTenthsPerUnit; }

}  // namespace vorpeth::table
