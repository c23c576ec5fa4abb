// The fast BestFive. For seven distinct cards it looks the best five up from the multiset of the
// seven ranks, or for a flush from the ranks held in its suit, in tables that the straightforward
// ranking fills at first use. The check and the look-up of the score are compiled into the caller
// (internal/seven_search.h); the rest is here. SearchedSlots puts the five in the order of the
// ranking's exchange sort, for the slots that BestFive returns and when the hand's slots are next
// read, so that a caller that reads only the score does not pay for it. The words and the kicker
// entries that the search would leave behind are likewise worked out only when something reads
// them.
//
// Why the answers are those of the search over 21 subsets:
// - A score is a function of the five ranks and of whether the five share a suit, and equal
//   scores are equal poker hands; so the best score is that of the best poker hand of the seven,
//   and the subsets that reach it hold exactly its ranks (for a flush, its cards of the suit).
// - Without five of a suit, the best hand leaves out two cards whose ranks the multiset of the
//   seven ranks fixes. Of the subsets that leave out those ranks, the latest in lexicographic
//   order of slots leaves out the lowest slots: for each such rank, its lowest slot or slots.
// - Seven cards with five of one suit hold no four of a kind and no full house, so a flush or a
//   straight flush of that suit is best, and its cards are those of its five ranks in the suit.
//
// Where the compiler may use SSSE3, the picking and ordering of the five are byte shuffles and
// lane compares; elsewhere they are shifts of packed fields, but on x86-64 lane compares find the
// left-out cards and each of the five takes its code by a compare and a sum. Both give the same
// answers, and the test suite runs both.
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <utility>
#if defined(__SSSE3__)
#include <tmmintrin.h>
#elif defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#endif

#include "poker/hand.h"
#include "poker/internal/best_five_tables.h"
#include "poker/internal/exchange_sort.h"

namespace vorpeth {
namespace {

using internal::Unrolled;

// The slots that a fast search or ScoreHand of codes other than a flush leaves: its five in the
// order of the ranking's sort, then slots 5 and 6 as they were. `entry` is the multiset's, or for
// five cards one that leaves out rank 15, which none has, and `best` is the class of the five.
internal::SlotWords Ordered(std::uint64_t seven, internal::RanksEntry entry,
                            const internal::Tables::Class& best);

// Seven codes packed a byte apiece, as slots.
internal::SlotWords Widened(std::uint64_t seven) {
#if defined(__x86_64__) || defined(_M_X64)
  const __m128i wide =
      _mm_unpacklo_epi8(_mm_cvtsi64_si128(static_cast<long long>(seven)), _mm_setzero_si128());
  return {static_cast<std::uint64_t>(_mm_cvtsi128_si64(wide)),
          static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(wide, wide)))};
#else
  internal::SlotWords words;
  Unrolled<7>([&](std::size_t k) {
    (k < 4 ? words.low : words.high) |= (seven >> (8 * k) & 0xFF) << (16 * (k % 4));
  });
  return words;
#endif
}

// The exchange sort of five cards depends only on how their ranks compare. By the pattern of
// five ranks, the n-th in slot order as base-5 digit n telling how many of the five rank lower:
// in byte n the place in slot order that the sort takes its slot n from, and in bytes 5 to 7
// their own numbers, so that a byte shuffle by it leaves slots 5 and 6 in place.
constexpr auto kSortedFrom = [] {
  std::array<std::array<std::uint8_t, 8>, 3125> sortedFrom{};
  for (std::size_t key = 0; key < sortedFrom.size(); ++key) {
    std::array<std::int32_t, 5> packed{};
    for (std::size_t n = 0, digits = key; n < 5; ++n, digits /= 5) {
      packed[n] = static_cast<std::int32_t>((digits % 5) << 16 | n);
    }
    internal::ExchangeSort(packed);
    for (std::size_t i = 0; i < 8; ++i) {
      sortedFrom[key][i] = static_cast<std::uint8_t>(i < 5 ? packed[i] & 7 : i);
    }
  }
  return sortedFrom;
}();

#if defined(__SSSE3__)

// By the two left-out slots, first * 8 + second, 7 being none: in bytes 0 to 4 the other five
// slots in order, in bytes 5 to 7 their own numbers. Loaded into the low half of a vector; what
// the shuffles make of the high half goes unused.
constexpr auto kKept = [] {
  std::array<std::array<std::uint8_t, 8>, 64> kept{};
  for (unsigned left = 0; left < kept.size(); ++left) {
    auto& slots = kept[left];
    for (unsigned slot = 0, n = 0; slot < 7; ++slot) {
      if (slot != left / 8 && slot != left % 8 && n < 5) {
        slots[n++] = static_cast<std::uint8_t>(slot);
      }
    }
    for (unsigned n = 5; n < 8; ++n) slots[n] = static_cast<std::uint8_t>(n);
  }
  return kept;
}();

internal::SlotWords Ordered(std::uint64_t seven, internal::RanksEntry entry,
                            const internal::Tables::Class& best) {
  const __m128i codes = _mm_cvtsi64_si128(static_cast<long long>(seven));
  // The ranks a byte each, twice. A code below 64 is 16h + l, and 16 is 3 more than 13, so its
  // rank is 3h + l, less 13 when that is 13 or more: the smaller of the two as unsigned bytes.
  const __m128i twice = _mm_unpacklo_epi64(codes, codes);
  const __m128i nibble = _mm_set1_epi8(0x0F);
  const __m128i sum =
      _mm_add_epi8(_mm_and_si128(twice, nibble),
                   _mm_shuffle_epi8(_mm_setr_epi8(0, 3, 6, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
                                    _mm_and_si128(_mm_srli_epi16(twice, 4), nibble)));
  const __m128i ranks = _mm_min_epu8(sum, _mm_sub_epi8(sum, _mm_set1_epi8(kRanks)));
  // The slots of the lower left-out rank in bits 0-6, of the higher in bits 8-14. The lowest
  // slot of each is left out, so that of two of one rank the lowest two are. The left-out ranks
  // are bytes 2 and 3 of the entry.
  const __m128i outs =
      _mm_shuffle_epi8(_mm_cvtsi32_si128(static_cast<int>(entry.bits)),
                       _mm_setr_epi8(2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3));
  // Lanes 7 and 15 hold no card. A bit below the higher rank's stands for none.
  const unsigned slotsOf =
      (static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(ranks, outs))) & 0x7F7F) | 0x80;
  const auto first = static_cast<unsigned>(std::countr_zero(slotsOf));
  const auto second =
      static_cast<unsigned>(std::countr_zero((slotsOf >> 8 & ~(1u << first)) | 0x80));
  const __m128i kept =
      _mm_loadl_epi64(reinterpret_cast<const __m128i*>(kKept[first * 8 + second].data()));
  // By rank how many of the five rank lower, from nibbles into bytes; then by the rank of each
  // of the five, in slot order, base-5 digits of the sort's pattern.
  const __m128i nibbles = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(&best.ranks));
  const __m128i below = _mm_unpacklo_epi8(_mm_and_si128(nibbles, nibble),
                                          _mm_and_si128(_mm_srli_epi16(nibbles, 4), nibble));
  const __m128i digits = _mm_shuffle_epi8(below, _mm_shuffle_epi8(ranks, kept));
  const __m128i pairs =
      _mm_maddubs_epi16(digits, _mm_setr_epi8(1, 5, 1, 5, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
  const __m128i sums = _mm_madd_epi16(pairs, _mm_setr_epi16(1, 25, 625, 0, 0, 0, 0, 0));
  const auto pattern = static_cast<unsigned>(_mm_cvtsi128_si32(sums) + _mm_extract_epi16(sums, 2));
  const __m128i from = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(&kSortedFrom[pattern]));
  const __m128i wide =
      _mm_unpacklo_epi8(_mm_shuffle_epi8(codes, _mm_shuffle_epi8(kept, from)), _mm_setzero_si128());
  return {static_cast<std::uint64_t>(_mm_cvtsi128_si64(wide)),
          static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(wide, wide)))};
}

#else

#if !defined(__SSE2__) && !defined(_M_X64)

constexpr std::uint64_t kEachByte = 0x0101010101010101;

// Seven codes below 64 a byte apiece as their ranks a byte apiece. A code is 16h + l, and 16 is 3
// more than 13, so its rank is l + 3h, less 13 when that is 13 or more: at most 24, so that 115
// more sets a byte's top bit exactly then, and no byte carries into the next.
std::uint64_t RankBytes(std::uint64_t seven) {
  const std::uint64_t sum = (seven & 0x0F * kEachByte) + 3 * ((seven >> 4) & 0x03 * kEachByte);
  return sum - 13 * (((sum + (128 - kRanks) * kEachByte) >> 7) & kEachByte);
}

#endif

// Seven byte fields less those of the slots `first` and `second`, the other five moved down in
// order: by first * 8 + second, the masks of the fields that stay, move by one and move by two.
// Slot 7 is none.
constexpr auto kDropMasks = [] {
  std::array<std::array<std::uint64_t, 3>, 64> masks{};
  for (unsigned first = 0; first < 8; ++first)
    for (unsigned second = 0; second < 8; ++second) {
      if (first == second && first < 7) continue;
      const unsigned low = first < second ? first : second;
      const unsigned high = first < second ? second : first;
      for (unsigned slot = 0; slot < 7; ++slot) {
        if (slot == low || slot == high) continue;
        const unsigned moves = (slot > low ? 1 : 0) + (slot > high ? 1 : 0);
        masks[first * 8 + second][moves] |= std::uint64_t{0xFF} << (8 * (slot - moves));
      }
    }
  return masks;
}();

#if !defined(__SSE2__) && !defined(_M_X64)

// The slot of the lowest byte of the first seven that is 0, 7 if none. The flag of the lowest
// 0 byte is exact; only flags above it may be wrong.
unsigned LowestZeroByte(std::uint64_t bytes) {
  const std::uint64_t flags = (bytes - kEachByte) & ~bytes & 0x0080808080808080;
  return static_cast<unsigned>(std::countr_zero(flags | std::uint64_t{1} << 63)) / 8;
}

#endif

internal::SlotWords Ordered(std::uint64_t seven, internal::RanksEntry entry,
                            const internal::Tables::Class& best) {
#if defined(__SSE2__) || defined(_M_X64)
  // The ranks a byte each, twice. A code c below 52 is 13s + r, with s the high 16 bits of
  // c * 5042 (5042 / 65536 is a little more than 1 / 13, by less than 1 / (13 * 52)).
  const __m128i codeWords =
      _mm_unpacklo_epi8(_mm_cvtsi64_si128(static_cast<long long>(seven)), _mm_setzero_si128());
  const __m128i suits = _mm_mulhi_epu16(codeWords, _mm_set1_epi16(5042));
  const __m128i rankWords =
      _mm_sub_epi16(codeWords, _mm_mullo_epi16(suits, _mm_set1_epi16(kRanks)));
  const __m128i rankBytes = _mm_packus_epi16(rankWords, rankWords);
  const auto ranks = static_cast<std::uint64_t>(_mm_cvtsi128_si64(rankBytes));
  // The lower left-out rank, byte 2 of the entry, in lanes 0 to 7, the higher, byte 3, in 8 to
  // 15; the slots of each a bit each, of the higher from bit 8. Lanes 7 and 15 hold no card, and
  // a bit below the higher rank's stands for none. The lowest slot of each is left out, so that
  // of two of one rank the lowest two are.
  const __m128i entryBytes = _mm_cvtsi32_si128(static_cast<int>(entry.bits));
  const __m128i pairs = _mm_unpacklo_epi8(entryBytes, entryBytes);
  const __m128i outs = _mm_shuffle_epi32(_mm_unpacklo_epi16(pairs, pairs), 0xFA);
  const unsigned slotsOf =
      (static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(rankBytes, outs))) & 0x7F7F) | 0x80;
  const auto first = static_cast<unsigned>(std::countr_zero(slotsOf));
  const auto second =
      static_cast<unsigned>(std::countr_zero((slotsOf >> 8 & ~(1u << first)) | 0x80));
#else
  const std::uint64_t ranks = RankBytes(seven);
  const unsigned first = LowestZeroByte(ranks ^ (kEachByte * entry.LowerLeftOut()));
  // The second left-out card, not in the first one's slot when both have one rank.
  const unsigned second = LowestZeroByte((ranks ^ (kEachByte * entry.HigherLeftOut())) |
                                         (std::uint64_t{0xFF} << (8 * first)));
#endif
  const auto& masks = kDropMasks[first * 8 + second];
  const auto keep = [&](std::uint64_t bytes) {
    return (bytes & masks[0]) | ((bytes >> 8) & masks[1]) | ((bytes >> 16) & masks[2]);
  };
  const std::uint64_t kept = keep(seven);
  const std::uint64_t keptRanks = keep(ranks);
  // By the rank of each of the five, in slot order, base-5 digits of the sort's pattern: how
  // many of the five rank lower.
  unsigned pattern = 0;
  Unrolled<5>([&](std::size_t n) {
    constexpr std::array<unsigned, 5> kPower = {1, 5, 25, 125, 625};
    const auto shift = static_cast<unsigned>(4 * ((keptRanks >> (8 * n)) & 0xFF));
    pattern += static_cast<unsigned>((best.ranks >> shift) & 0xF) * kPower[n];
  });
#if defined(__SSE2__) || defined(_M_X64)
  // Slot n takes the byte that from[n] names: in a lane of eight by from[n], each of the eight
  // against its own number, and the one byte that matches summed out, two slots to a vector.
  const __m128i from =
      _mm_loadl_epi64(reinterpret_cast<const __m128i*>(kSortedFrom[pattern].data()));
  const __m128i twice = _mm_unpacklo_epi8(from, from);
  const __m128i fours = _mm_unpacklo_epi16(twice, twice);  // from[0] to from[3], four of each
  const __m128i fives = _mm_unpackhi_epi16(twice, twice);  // from[4] to from[7]
  const __m128i codes = _mm_set1_epi64x(static_cast<long long>(kept | (seven & 0xFFFF0000000000)));
  const __m128i places = _mm_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 0, 1, 2, 3, 4, 5, 6, 7);
  const auto pick = [&](__m128i eights) {
    return _mm_sad_epu8(_mm_and_si128(_mm_cmpeq_epi8(eights, places), codes), _mm_setzero_si128());
  };
  // Each sum in the low 16 bits of a 64-bit lane: packed twice, slots 0 to 5 as 16-bit lanes.
  const __m128i wide =
      _mm_packs_epi32(_mm_packs_epi32(pick(_mm_unpacklo_epi32(fours, fours)),
                                      pick(_mm_unpackhi_epi32(fours, fours))),
                      _mm_packs_epi32(pick(_mm_unpacklo_epi32(fives, fives)), _mm_setzero_si128()));
  return {static_cast<std::uint64_t>(_mm_cvtsi128_si64(wide)),
          static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(wide, wide))) |
              (seven >> 48 & 0xFF) << 32};
#else
  std::uint64_t from = 0;
  std::memcpy(&from, kSortedFrom[pattern].data(), sizeof from);
  std::uint64_t five = 0;
  Unrolled<5>(
      [&](std::size_t n) { five |= ((kept >> (8 * ((from >> (8 * n)) & 7))) & 0xFF) << (8 * n); });
  return Widened(five | (seven & 0xFFFF0000000000));
#endif
}

#endif

}  // namespace

// The fast path waits for the slots to be settled and the tables built, then takes them.
internal::Search Hand::SlowBestFive() {
  SettleSlots();
  SeeTables();
  if (CardCount == 7) {
    internal::Search search;
    if (internal::SearchSeven(HandCards, internal::CardTermsOf(HandCards), Score, deferred_,
                              search)) {
      CardCount = 5;
      return search;
    }
  }
  BestFiveReference();
  std::array<std::uint64_t, 2> words{};
  std::memcpy(words.data(), HandCards.data(), sizeof HandCards);
  return {words[0], words[1] | internal::Search::kSlotsAsThey};
}

void Hand::SeeTables() {
  internal::TheTables();
  deferred_.slotsPending &= static_cast<std::uint8_t>(~internal::DeferredSearch::kTablesUnseen);
}

// Five distinct codes 0 to 51 are ranked by the multiset of their ranks, or for a flush by its
// ranks, from the sum of their kCardTerms: the score and the kicker entries at once, the order
// and the words when next read.
double Hand::SlowScoreHand() {
  if (CardCount != 5) return ScoreHandReference();
  SettleSlots();
  SeeTables();
  if (deferred_.Marked(internal::DeferredSearch::kSavedInSearch)) {
    SavedCards = Saved();
    deferred_.Take(internal::DeferredSearch::kSavedInSearch);
  }
  if (internal::ScoreFive(HandCards, Score, Kickers, deferred_)) return Score;
  return ScoreHandReference();
}

namespace internal {

Search FlushSearch(const SevenSlots& cards, std::uint64_t seven, RanksEntry entry, unsigned suit,
                   double& score, DeferredSearch& deferred) {
  unsigned held = 0;  // the ranks held in the suit
  Unrolled<7>([&](std::size_t k) {
    const auto code = static_cast<unsigned>(cards[k]);
    held |= (code / kRanks == suit ? 1u : 0u) << (code % kRanks);
  });
  const Tables& tables = BuiltTables();
  const std::uint32_t best = tables.byFlushRanks[held];
  score = tables.classes[best].score;
  const Search search{seven, best | Search::kFlush | suit << 16};
  deferred.Enter(search, entry.Reach());
  return search;
}

SlotWords SearchedSlots(Search search) noexcept {
  if ((search.high & Search::kSlotsAsThey) != 0) {
    return {search.low, search.high & ~Search::kSlotsAsThey};
  }
  // A search has built the tables.
  const Tables::Class& best = BuiltTables().classes[search.high & kClassBits];
  if ((search.high & Search::kFlush) == 0) {
    return Ordered(search.low, {static_cast<std::uint32_t>(search.high)}, best);
  }
  // The flush's cards in rank order, the order the sort leaves them in.
  return Widened((best.ranks + (search.high >> 16) * kRanks * 0x0101010101) |
                 (search.low & 0xFFFF0000000000));
}

}  // namespace internal
}  // namespace vorpeth
