// The fast BestFive. For seven distinct cards it looks the best five up from the multiset of the
// seven ranks, or for a flush from the ranks held in its suit, in tables that the straightforward
// ranking fills at first use; it then sorts the five with the ranking's own exchange sort. The
// words and the kicker entries that the search would leave behind are worked out only when
// something reads them.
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
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "cards/card_words.h"
#include "poker/hand.h"
#include "poker/internal/best_five_tables.h"
#include "poker/internal/exchange_sort.h"

namespace vorpeth {
namespace {

// The slot of the lowest nibble of the first seven that is 0, 7 if none. The flag of the lowest
// 0 nibble is exact; only flags above it may be wrong.
int LowestZeroNibble(std::uint64_t nibbles) {
  const std::uint64_t flags = (nibbles - 0x1111111) & ~nibbles & 0x8888888;
  return std::countr_zero(flags | 0x80000000) / 4;
}

// The code's own bit, for the check that seven codes are distinct cards of the deck.
constexpr auto kCardBit = [] {
  std::array<std::uint64_t, 64> bits{};
  for (std::size_t code = 0; code < bits.size(); ++code) bits[code] = std::uint64_t{1} << code;
  return bits;
}();

// By the two slots left out, the other five in order, slot n in bits 3n to 3n + 2.
constexpr auto kKeptSlots = [] {
  std::array<std::uint16_t, 64> kept{};
  for (unsigned first = 0; first < 7; ++first)
    for (unsigned second = 0; second < 7; ++second) {
      for (unsigned slot = 7, n = 5; slot-- > 0;) {
        if (slot != first && slot != second && n > 0) kept[first * 8 + second] |= slot << (3 * --n);
      }
    }
  return kept;
}();

struct Found {
  double score;
  // The best five in rank order: slots 0 to 3 as a word, slot n's code in bits 16n to 16n + 15,
  // and slot 4.
  std::uint64_t four;
  CardCode fifth;
  // The seven cards as two words likewise, slots 0 to 3 and 3 to 6.
  std::array<std::uint64_t, 2> seven;
  int kickerReach;
};

// For seven distinct codes 0 to 51, their best five; false for any other cards.
bool FindBestFive(const std::array<CardCode, 7>& cards, Found& found) {
  using internal::Unrolled;
  // Read one slot at a time, as they were just written: a read of several would wait.
  std::uint64_t bits = 0;
  std::uint64_t bitSum = 0;
  unsigned codes = 0;
  Unrolled<7>([&](std::size_t k) {
    const auto code = static_cast<std::uint16_t>(cards[k]);
    codes |= code;
    bits |= kCardBit[code & 63u];
    bitSum += kCardBit[code & 63u];
  });
  // Codes 0 to 51, and distinct: adding their bits then carries nowhere.
  if (((codes & ~63u) | (bits >> kCardsPerDeck) | (bits ^ bitSum)) != 0) return false;

  std::uint64_t sum = 0;
  std::uint64_t ranks = 0;  // slot k's rank in bits 4k to 4k + 3
  found.seven = {};
  Unrolled<7>([&](std::size_t k) {
    const auto card = static_cast<std::uint64_t>(cards[k]);
    const std::uint64_t terms = internal::kCardTerms[card];
    sum += terms;
    ranks |= (terms >> 60) << (4 * k);
    if (k < 4) found.seven[0] |= card << (16 * k);
    if (k >= 3) found.seven[1] |= card << (16 * (k - 3));
  });

  const internal::Tables& tables = internal::TheTables();
  const std::uint32_t entry =
      tables.byRanks[tables.low[sum & 0xFFF] +
                     tables.middle[((sum >> 32) & 0xF) * 625 + ((sum >> 12) & 0x3FF)] +
                     tables.high[(sum >> 22) & 0x3FF]];
  found.kickerReach = static_cast<int>(entry >> 24);
  found.four = 0;
  const auto put = [&](std::size_t n, std::uint64_t code) {
    if (n < 4) {
      found.four |= code << (16 * n);
    } else {
      found.fifth = static_cast<CardCode>(code);
    }
  };

  // A suit counter of 5 or more: its top bit and one of the other two.
  const std::uint64_t suits = sum >> 36;
  const std::uint64_t fiveOfASuit = (suits >> 2) & (suits | (suits >> 1)) & 0x249;
  if (fiveOfASuit != 0) {
    const int suit = std::countr_zero(fiveOfASuit) / 3;
    const std::uint32_t flush = tables.byFlushRanks[(bits >> (kRanks * suit)) & 0x1FFF];
    found.score = tables.scores[flush & 0xFFFF];
    // Five distinct ranks sort into rank order.
    std::uint32_t kept = flush >> 16;
    Unrolled<5>([&](std::size_t n) {
      put(n, static_cast<std::uint64_t>(suit * kRanks + std::countr_zero(kept)));
      kept &= kept - 1;
    });
    return true;
  }

  found.score = tables.scores[entry & 0xFFFF];
  const std::uint64_t eachSlot = 0x1111111;
  const int first = LowestZeroNibble(ranks ^ (eachSlot * ((entry >> 16) & 0xF)));
  // The second left-out card, not in the first one's slot when both have one rank.
  const int second = LowestZeroNibble((ranks ^ (eachSlot * ((entry >> 20) & 0xF))) |
                                      (std::uint64_t{0xF} << (4 * first)));
  const unsigned slots = kKeptSlots[static_cast<std::size_t>(first * 8 + second)];
  std::array<CardCode, 5> kept{};
  std::array<unsigned, 5> rankShift{};  // four times the rank
  std::uint64_t keptRanks = 0;          // how many of each rank, rank r in bits 4r to 4r + 3
  Unrolled<5>([&](std::size_t n) {
    const unsigned slot = (slots >> (3 * n)) & 7;
    kept[n] = cards[slot];
    rankShift[n] = 4 * ((ranks >> (4 * slot)) & 0xF);
    keptRanks += std::uint64_t{1} << rankShift[n];
  });
  // Counter r: how many of the five rank below r. No counter passes 5, so none carries.
  const std::uint64_t below = (keptRanks * 0x1111111111111) << 4;
  unsigned pattern = 0;
  Unrolled<5>([&](std::size_t n) {
    constexpr std::array<unsigned, 5> kPower = {1, 5, 25, 125, 625};
    pattern += static_cast<unsigned>((below >> rankShift[n]) & 0xF) * kPower[n];
  });
  const unsigned from = tables.sortedFrom[pattern];
  Unrolled<5>([&](std::size_t n) { put(n, static_cast<std::uint16_t>(kept[(from >> (3 * n)) & 7])); });
  return true;
}

}  // namespace

bool Hand::FastBestFive() {
  Found found;
  if (CardCount != 7 || !FindBestFive(HandCards, found)) return false;
  // The slots were just written one at a time: they are copied from the words built from them,
  // since reading them back whole would wait until those writes are done.
  const auto copySeven = [](std::array<CardCode, 7>& to, const std::array<std::uint64_t, 2>& words) {
    std::memcpy(to.data(), &words[0], 8);
    std::memcpy(&to[3], &words[1], 8);
  };
  // The search writes kicker entries 0 to kickerReach - 1: those of an earlier search beyond
  // them must be settled before its cards are replaced (rarely: a reach of 1 or 2 is rare). A
  // search that writes none leaves the earlier one's cards, selected without a branch, since
  // one hand in five writes none.
  const int covered = found.kickerReach != 0 ? found.kickerReach : 3;  // 3: no entry to settle
  if (kickersPending_ > covered) SettleKickers();
  std::array<std::uint64_t, 2> kickerWords{};
  std::memcpy(&kickerWords[0], kickerCards_.data(), 8);
  std::memcpy(&kickerWords[1], &kickerCards_[3], 8);
  const std::uint64_t replace = 0 - std::uint64_t{found.kickerReach != 0};
  for (std::size_t i = 0; i < 2; ++i) {
    kickerWords[i] = (found.seven[i] & replace) | (kickerWords[i] & ~replace);
  }
  copySeven(kickerCards_, kickerWords);
  kickersPending_ = std::max(kickersPending_, static_cast<std::uint8_t>(found.kickerReach));
  copySeven(SavedCards, found.seven);
  const std::uint64_t upper = (found.four >> 48) |
                              std::uint64_t{static_cast<std::uint16_t>(found.fifth)} << 16 |
                              (found.seven[1] & ~std::uint64_t{0xFFFFFFFF});
  std::memcpy(HandCards.data(), &found.four, 8);
  std::memcpy(&HandCards[3], &upper, 8);
  CardCount = 5;
  Score = found.score;
  wordsPending_ = true;
  return true;
}

}  // namespace vorpeth
