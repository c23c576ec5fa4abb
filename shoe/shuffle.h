#pragma once

#include <span>

// Installed under include/vorpeth/, these headers include each other relative to themselves.
#include "../platform/random_source.h"
#include "card_code.h"

namespace vorpeth {

// Draws every card of `pool` into `out`, in order of out's slots: for slot i the card at a
// random position r = floor(n * u) of the pool's first n + 1 cards goes out, then changes places
// with the pool's last card n, and the pool shrinks by one. The factor is n, not n + 1, so the
// pool's last card is never drawn while another remains: the card that started at pool
// position k never lands in slot size - 1 - k, and only (size - 1)! orders can occur. One
// random value per card. `pool` is consumed (left permuted); both spans have the same size.
// A random value outside [0, 1) throws std::out_of_range; `out` then holds some cards drawn and
// some as they were, so a caller that must stay whole draws into a copy.
void DrawShuffle(std::span<CardCode> out, std::span<CardCode> pool, RandomSource& random);

// The force of both decks: the first of `cards` that holds `card` changes places with the last
// of `cards`. Returns false, changing nothing, when none does.
bool ForceToLast(std::span<CardCode> cards, CardCode card);

}  // namespace vorpeth
