#pragma once

// The card code: one small integer names a card everywhere in the program.
//
//   code        | meaning
//   ------------+-----------------------------------------------------------------
//   0 .. 51     | a card: rank index = code % 13, suit index = code / 13
//   52          | no card: what an empty shoe deals; also the card-back picture
//   53          | the blank picture that clears a table slot (never dealt)
//   -1          | no card, in the card toolkit's naming and poker hand only
//
//   rank index | 0 1 2 3 4 5 6 7 8  9 10 11 12      suit index | 0     1        2      3
//   rank       | 2 3 4 5 6 7 8 9 10 J  Q  K  A       suit       | Clubs Diamonds Hearts Spades
//
// So code = suit * 13 + rank: 0 is the Two of Clubs, 12 the Ace of Clubs, 51 the Ace of Spades.

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

namespace vorpeth {

using CardCode = std::int16_t;

inline constexpr CardCode kNoCard = 52;
inline constexpr CardCode kBlankPicture = 53;
inline constexpr int kRanks = 13;
inline constexpr int kSuits = 4;
inline constexpr int kCardsPerDeck = 52;
// A card's picture at its designed size, in pixels.
inline constexpr int kCardPictureWidth = 73;
inline constexpr int kCardPictureHeight = 97;

// Narrows a wider integer to 16 bits; a value that does not fit throws std::overflow_error
// naming `what`, so no 16-bit count ever wraps silently.
inline std::int16_t CheckedNarrow(long long value, const char* what) {
  if (value < std::numeric_limits<std::int16_t>::min() ||
      value > std::numeric_limits<std::int16_t>::max()) {
    throw std::overflow_error(std::string(what) + ": " + std::to_string(value) +
                              " does not fit in 16 bits");
  }
  return static_cast<std::int16_t>(value);
}

// a + b, a - b and a * b in 16 bits, throwing std::overflow_error instead of wrapping.
inline std::int16_t CheckedAdd(std::int16_t a, std::int16_t b) {
  return CheckedNarrow(static_cast<long long>(a) + b, "CheckedAdd");
}
inline std::int16_t CheckedSub(std::int16_t a, std::int16_t b) {
  return CheckedNarrow(static_cast<long long>(a) - b, "CheckedSub");
}
inline std::int16_t CheckedMul(std::int16_t a, std::int16_t b) {
  return CheckedNarrow(static_cast<long long>(a) * b, "CheckedMul");
}

}  // namespace vorpeth
