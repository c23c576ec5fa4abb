#pragma once

// The one-deck countdown times counters aim at: a whole deck counted right in under 30 seconds
// is the mark of a skilled counter, under 25 seconds the professional's. The README names where
// each figure is published.

#include <cstdint>

namespace vorpeth {

inline constexpr std::int64_t kSkilledOneDeckMs = 30'000;
inline constexpr std::int64_t kProfessionalOneDeckMs = 25'000;

}  // namespace vorpeth
