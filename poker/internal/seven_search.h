#pragma once

// The fast BestFive and ScoreHand: an overview of their layout.
//
// A round (NewHand, two AddCard, WindowHand, BestFive) leaves seven codes in the hand's slots.
// BestFive, compiled into the caller from this header, adds up the slots' kCardTerms slot by
// slot (CardTermsOf: the sum counts each suit in 4 bits and each rank as a base-5 digit), tests
// one byte (slotsPending: no slot waits for an earlier search, and this hand has seen the tables
// built) and then does only what every caller needs:
//   1. Read: checks that the slots hold seven distinct codes 0 to 51 and packs them a byte apiece
//      (SevenCodes: 16-bit SSE2 lanes on x86-64, sums of card bits elsewhere).
//   2. The look-up (Tables, best_five_tables.h, built at first use by the straightforward
//      ranking): three part tables turn the rank digits into the number of the seven ranks'
//      multiset, whose RanksEntry holds the class of the best five, how many kicker entries the
//      straightforward search would leave written (its reach) and the two ranks it leaves out;
//      Tables::classes holds each class's score. Five of a suit go out of line to FlushSearch,
//      which looks the best five up by the ranks held in that suit.
//   3. Enter: one byte of marks and two 64-bit words record what the search leaves for later
//      (DeferredSearch, deferred_search.h): the seven codes and the entry (a Search), the words
//      pending, the saved cards being the search's, and for each kicker entry the reach of the
//      latest search that wrote it, with the cards of that search in cardsByReach.
// Everything else waits until something reads it:
//   - The order of the five (SearchedSlots, hand_fast.cpp, declared pure so that a caller that
//     reads only the score drops the call): the left-out ranks pick the two left-out slots, and
//     a table filled at compile time by the ranking's own exchange sort puts the five in its
//     order, with byte shuffles under SSSE3, and elsewhere with shifts of packed fields and on
//     x86-64 lane compares that find the left-out cards and pick each slot's code. The hand's
//     slots take that order when next read (slotsPending).
//   - The words and the kicker entries are worked out with the straightforward ranking when
//     read (Hand::PendingWords, Hand::SettleKickers). A const read of the words may run on
//     several threads at once, so it settles them under a lock that no reader waits for.
// ScoreHand of five distinct codes (ScoreFive, also compiled into the caller) reads the slots the
// same way, looks its class and score up by the number of the five ranks (FiveEntry,
// Tables::scoreOfFive), writes its kicker entries at once and leaves its sort order and words
// pending in a Search marked kFive.
// Any other hand takes the straightforward way, with the same results and the same errors.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#endif

#include "best_five_tables.h"
#include "deferred_search.h"
#include "unrolled.h"

namespace vorpeth::internal {

using SevenSlots = std::array<std::int16_t, 7>;

// What the check of the seven slots gives: the sum of the seven codes' kCardTerms and the codes
// packed a byte apiece, slot k's in bits 8k to 8k + 7.
struct Reading {
  std::uint64_t sum;
  std::uint64_t seven;
};

// Slot k's code. No atomic load stands between a caller's writes of the slots and these reads,
// so the compiler takes the values from the writes themselves: the slots were just written one
// at a time, and a read of several at once would wait until those writes reached the cache.
VORPETH_ALWAYS_INLINE std::uint16_t SlotCode(const SevenSlots& cards, std::size_t k) {
  return static_cast<std::uint16_t>(cards[k]);
}

// By code, its bit for codes 0 to 51, and for 52 to 63 bit 63, which no seven distinct codes 0 to
// 51 set.
inline constexpr auto kCardBit = [] {
  std::array<std::uint64_t, 64> bit{};
  for (std::size_t code = 0; code < bit.size(); ++code) {
    bit[code] = std::uint64_t{1} << (code < kCardsPerDeck ? code : 63);
  }
  return bit;
}();

// The reading of slots K when they hold distinct codes 0 to 51, the sums written out in full.
template <std::size_t... K>
VORPETH_ALWAYS_INLINE std::optional<Reading> ReadSlots(const SevenSlots& cards,
                                                       std::index_sequence<K...> /*slots*/) {
  const auto code = [&](std::size_t k) { return SlotCode(cards, k); };
  if (((code(K) | ...) >> 6) != 0) return std::nullopt;  // codes 0 to 63 index the tables below
  std::uint64_t bits = 0;
  std::uint64_t bitSum = 0;
  std::uint64_t sum = 0;
  std::uint64_t seven = 0;
  // Slot by slot, so that each slot's bit is used up at once.
  ((bits |= kCardBit[code(K)], bitSum += kCardBit[code(K)], sum += kCardTerms[code(K)],
    seven |= std::uint64_t{code(K)} << (8 * K)),
   ...);
  // Codes 0 to 51, and distinct: a code held twice carries in the sum of the bits. Marked
  // unlikely, so that the sum is not put off until after the test.
  if (((bits >> kCardsPerDeck) | (bits ^ bitSum)) != 0) [[unlikely]] {
    return std::nullopt;
  }
  return Reading{sum, seven};
}

// The sum of the seven slots' kCardTerms, added slot by slot in slot order, for any codes: a code
// past 63 adds that of its low six bits, and SevenCodes refuses it. BestFive forms it before its
// test of the hand, so that it is formed whatever the test finds: in a caller's loop that changes
// only the last slot, the compiler then keeps the sum of the other six out of the loop.
VORPETH_ALWAYS_INLINE std::uint64_t CardTermsOf(const SevenSlots& cards) {
  std::uint64_t sum = 0;
  Unrolled<7>([&](std::size_t k) { sum += kCardTerms[SlotCode(cards, k) & 63u]; });
  return sum;
}

#if defined(__SSE2__) || defined(_M_X64)

// The seven codes packed a byte apiece, slot k's in bits 8k to 8k + 7, when the slots hold
// seven distinct codes 0 to 51.
VORPETH_ALWAYS_INLINE std::optional<std::uint64_t> SevenCodes(const SevenSlots& cards) {
  // The codes in 16-bit lanes, the halves filled side by side, and in lane 7 0xFF00: none of the
  // codes, and packed to a zero byte.
  __m128i low = _mm_cvtsi32_si128(SlotCode(cards, 0));
  __m128i high = _mm_setr_epi16(0, 0, 0, static_cast<std::int16_t>(0xFF00), 0, 0, 0, 0);
  low = _mm_insert_epi16(low, SlotCode(cards, 1), 1);
  high = _mm_insert_epi16(high, SlotCode(cards, 4), 0);
  low = _mm_insert_epi16(low, SlotCode(cards, 2), 2);
  high = _mm_insert_epi16(high, SlotCode(cards, 5), 1);
  low = _mm_insert_epi16(low, SlotCode(cards, 3), 3);
  high = _mm_insert_epi16(high, SlotCode(cards, 6), 2);
  const __m128i codes = _mm_unpacklo_epi64(low, high);
  // No two lanes alike: each lane against the lanes one to four places further round. Turned by
  // one lane with two byte shifts, and by whole pairs of lanes with one 32-bit shuffle.
  const __m128i byOne = _mm_or_si128(_mm_srli_si128(codes, 2), _mm_slli_si128(codes, 14));
  __m128i bad = _mm_cmpeq_epi16(codes, byOne);
  bad = _mm_or_si128(bad, _mm_cmpeq_epi16(codes, _mm_shuffle_epi32(codes, 0x39)));
  bad = _mm_or_si128(bad, _mm_cmpeq_epi16(codes, _mm_shuffle_epi32(byOne, 0x39)));
  bad = _mm_or_si128(bad, _mm_cmpeq_epi16(codes, _mm_shuffle_epi32(codes, 0x4E)));
  // And codes 0 to 51: added to 0x7FFF - 51 with unsigned saturation, these leave the top bit
  // clear and any other code sets it. The mask keeps the high bytes of lanes 0 to 6.
  bad = _mm_or_si128(bad, _mm_adds_epu16(codes, _mm_set1_epi16(0x7FFF - (kCardsPerDeck - 1))));
  if ((_mm_movemask_epi8(bad) & 0x2AAA) != 0) return std::nullopt;
  return static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_packus_epi16(codes, codes)));
}

#else

VORPETH_ALWAYS_INLINE std::optional<std::uint64_t> SevenCodes(const SevenSlots& cards) {
  const std::optional<Reading> reading = ReadSlots(cards, std::make_index_sequence<7>{});
  if (!reading) return std::nullopt;
  return reading->seven;
}

#endif

// The search of a flush of `suit`, `entry` being the multiset's (hand_fast.cpp): few hands hold
// one.
Search FlushSearch(const SevenSlots& cards, std::uint64_t seven, RanksEntry entry, unsigned suit,
                   double& score, DeferredSearch& deferred);

// For seven distinct codes 0 to 51 whose CardTermsOf is `sum`, with the tables built: sets
// `score` to that of their best five, enters the search in `deferred`, sets `out` to what the order of the five is worked out
// from and returns true. Otherwise returns false and changes nothing. (With an optional for its
// result, which GCC kept on the caller's stack, a round that reads only the score was slower.)
VORPETH_ALWAYS_INLINE bool SearchSeven(const SevenSlots& cards, std::uint64_t sum, double& score,
                                       DeferredSearch& deferred, Search& out) {
  const std::optional<std::uint64_t> seven = SevenCodes(cards);
  if (!seven) return false;
  const Tables& tables = BuiltTables();
  const RanksEntry entry =
      tables.byRanks[std::size_t{tables.low[(sum >> 16) & 0xFFF]} +
                     tables.middle[(sum >> 28) & 0x1FFF] + tables.high[sum >> 41]];
  // A suit counter of 5 or more: with 3 added, its top bit.
  const std::uint64_t fiveOfASuit = (sum + 0x3333) & 0x8888;
  if (fiveOfASuit != 0) [[unlikely]] {
    const auto suit = static_cast<unsigned>(std::countr_zero(fiveOfASuit)) / 4;
    out = FlushSearch(cards, *seven, entry, suit, score, deferred);
    return true;
  }
  score = tables.classes[entry.Class()].score;
  const Search search{*seven, entry.bits};
  deferred.Enter(search, entry.Reach());
  out = search;
  return true;
}

// For a RanksEntry, one that leaves out rank 15, which no card has: it leaves out no slot of five.
inline constexpr std::uint32_t kNoneLeftOut = RanksEntry::Of(0, 0, 15, 15).bits;

// For five distinct codes 0 to 51 in slots 0 to 4, with the tables built: sets `score` to that
// of the five, writes the kicker entries that the straightforward ranking writes, enters the five
// in `deferred` with their order and words pending, and returns true. Otherwise returns false and
// changes nothing. The saved cards must not be in the last search.
VORPETH_ALWAYS_INLINE bool ScoreFive(const SevenSlots& cards, double& score,
                                     std::array<std::int8_t, 8>& kickers,
                                     DeferredSearch& deferred) {
  const std::optional<Reading> reading = ReadSlots(cards, std::make_index_sequence<5>{});
  if (!reading) return false;
  const Tables& tables = BuiltTables();
  const std::uint64_t sum = reading->sum;
  const std::size_t number = std::size_t{tables.low[(sum >> 16) & 0xFFF]} +
                             tables.middle[(sum >> 28) & 0x1FFF] + tables.highOfFive[sum >> 41];
  const FiveEntry entry = tables.byFive[number];
  const std::uint64_t fiveOfASuit = (sum + 0x3333) & 0x8888;
  std::uint64_t ranked = Search::kFive;
  if (fiveOfASuit != 0) [[unlikely]] {
    const auto suit = static_cast<unsigned>(std::countr_zero(fiveOfASuit)) / 4;
    ranked |= entry.FlushClass() | Search::kFlush | suit << 16;
    score = tables.classes[entry.FlushClass()].score;
  } else {
    ranked |= entry.Class() | kNoneLeftOut;
    score = tables.scoreOfFive[number];
  }
  std::uint32_t written = 0;
  std::memcpy(&written, kickers.data(), sizeof written);
  written = (written & entry.KickersKept()) | entry.kickers;
  std::memcpy(kickers.data(), &written, sizeof written);
  deferred.EnterFive({reading->seven, ranked}, entry.KickersWritten());
  return true;
}

}  // namespace vorpeth::internal
