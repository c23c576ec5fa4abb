#pragma once

// The strategy drill's spaced repetition: a Leitner schedule of five boxes. A new card and a card
// answered wrong sit in box 1 and come back the same session; each right answer moves a card up
// one box, and a card in a higher box waits longer before it is asked again. So the situations a
// player misses are drawn far more often than the ones they know.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/random_source.h"
#include "progress/records.h"

namespace vorpeth::progress {

inline constexpr int kLeitnerBoxes = 5;
// How long a card waits after an answer, by the box it moves to: box 1 ten minutes (later in the
// same session), then one, three, seven and sixteen days.
inline constexpr std::array<std::int64_t, kLeitnerBoxes> kBoxWaitMs = {
    10LL * 60'000, 1LL * 86'400'000, 3LL * 86'400'000, 7LL * 86'400'000, 16LL * 86'400'000};

// The card after an answer at `nowUtcMs`: right moves it up a box (at most the last), wrong back
// to box 1; either way it is due again after its new box's wait.
CardRow Graded(CardRow card, bool right, std::int64_t nowUtcMs);

// The next card to ask among `keys` (every situation the drill can ask), with `cards` the ones
// asked before. The due card in the lowest box comes first (the longest overdue among equals);
// with none due, a situation never asked; with none of those, the card due soonest. Ties are
// broken by `random`. Nothing for no keys.
std::optional<std::string> NextCard(std::span<const std::string> keys,
                                    const std::vector<CardRow>& cards, std::int64_t nowUtcMs,
                                    RandomSource& random);

}  // namespace vorpeth::progress
