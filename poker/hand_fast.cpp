// The fast BestFive: the winning subset found from counts of the seven cards' ranks and suits,
// and the winner's sort and ranking looked up in tables that the straightforward sort and
// ranking themselves filled at start-up.
//
// Why the answers are those of the search over 21 subsets:
// - A score is a function of the five ranks and of whether the five share a suit, and equal
//   scores are equal poker hands; so the best score is that of the best poker hand of the seven,
//   which the counts give directly.
// - The subsets that reach the best score are those holding exactly its ranks (for a flush, its
//   cards of the flush suit). Of these the latest in lexicographic order of slots is the one that
//   leaves out the lowest slots, so for each rank the surplus cards in the lowest slots go.
// - The exchange sort compares ranks only, so the order it leaves depends on nothing but the
//   pattern of equal and unequal ranks among the five, slot by slot.
// - The ranking of five held cards reads only their sorted ranks and whether one suit tallies
//   five; for each such pattern the table holds what one ranking of it leaves behind: score,
//   words, groups and kickers.
// - The search also leaves kickers of earlier subsets behind in the entries above the winner's
//   own, which a later ranking of fewer than five cards reads; FollowKickerTrail writes them.
//
// Ranks are counted in words of thirteen four-bit counters, rank r in bits 4r to 4r + 3; a set
// of ranks is such a word with counters of 0 and 1.
#include <algorithm>
#include <bit>
#include <cstring>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "cards/card_words.h"
#include "poker/hand.h"
#include "poker/internal/exchange_sort.h"
#include "poker/internal/subsets.h"

namespace vorpeth {

struct Hand::FiveCardTables {
  // What one ranking of five held cards leaves behind; it writes at most the first two rank
  // groups and the first three kickers (BuildTables checks that).
  struct Ranked {
    double score = 0;
    // Rank groups 0 and 1 in bytes 0 and 1, kickers 0 to 2 in bytes 2 to 4; `written` holds
    // 0xFF in the bytes of the entries the ranking wrote, 0 elsewhere.
    std::uint64_t lists = 0;
    std::uint64_t written = 0;
    std::uint16_t text = 0;
    std::uint8_t textSize = 0;
    std::uint8_t groupCount = 0;
    std::uint8_t kickerCount = 0;
  };

  // Five ranks r0 <= ... <= r4 are numbered by the sum of C(r_k + k, k + 1): the multisets of
  // five of the 13 ranks, 0 to C(17, 5) - 1.
  static constexpr int kPatterns = 6188;
  // Five ranks in slot order are told apart, for the sort, by how many of the five lie below
  // each: five digits 0 to 4, read in base 5.
  static constexpr int kOrders = 3125;

  std::vector<Ranked> ranked;                             // by pattern * 2 + (one suit)
  std::vector<std::array<char, Words::kCapacity>> texts;  // every distinct description
  std::array<std::uint16_t, kOrders> sortedFrom{};  // three bits per slot: where it comes from
};

namespace {

using internal::kLeftOut;

constexpr std::uint64_t kOnePerRank = 0x1111111111111ULL;

// Per card code, the counts that seven cards add up: 1 in the counter of its rank (bits 4r to
// 4r + 3) and 1 in the three-bit counter of its suit (bits 52 + 3s to 54 + 3s). Codes 52 to 63
// count nothing; the fast path takes no such code.
constexpr std::uint64_t kRankCounters = (std::uint64_t{1} << 52) - 1;
constexpr int kSuitShift = 52;

constexpr std::array<std::uint64_t, 64> MakeCardCounts() {
  std::array<std::uint64_t, 64> counts{};
  for (int code = 0; code < kCardsPerDeck; ++code) {
    counts[static_cast<std::size_t>(code)] =
        (std::uint64_t{1} << (4 * (code % kRanks))) |
        (std::uint64_t{1} << (kSuitShift + 3 * (code / kRanks)));
  }
  return counts;
}

constexpr std::array<std::uint64_t, 64> MakeCardBits() {
  std::array<std::uint64_t, 64> bits{};
  for (int code = 0; code < 64; ++code)
    bits[static_cast<std::size_t>(code)] = std::uint64_t{1} << code;
  return bits;
}

// In two tables of words rather than one of pairs, so that a code indexes both directly.
constexpr std::array<std::uint64_t, 64> kCardCounts = MakeCardCounts();
constexpr std::array<std::uint64_t, 64> kCardBit = MakeCardBits();  // the code's own bit

// The rank lists are moved as words of eight entries, entry i in byte i.
static_assert(std::endian::native == std::endian::little);
static_assert(sizeof(std::array<std::int8_t, 8>) == sizeof(std::uint64_t));

constexpr std::uint64_t Choose(std::uint64_t n, std::uint64_t k) {
  std::uint64_t c = n < k ? 0 : 1;
  for (std::uint64_t i = 0; i < k && c != 0; ++i) c = c * (n - i) / (i + 1);
  return c;
}

// The term of a rank in sorted slot i, C(rank + i, i + 1), at i * 64 + 4 * rank: the index is
// the slot above the bit of the rank's counter.
constexpr std::array<std::uint16_t, 5 * 64> MakePatternTerms() {
  std::array<std::uint16_t, 5 * 64> terms{};
  for (std::size_t i = 0; i < 5; ++i) {
    for (std::size_t rank = 0; rank < kRanks; ++rank) {
      terms[i * 64 + 4 * rank] = static_cast<std::uint16_t>(Choose(rank + i, i + 1));
    }
  }
  return terms;
}

constexpr std::array<std::uint16_t, 5 * 64> kPatternTerm = MakePatternTerms();

// The lowest and the highest set bit of a word that is not 0. std::countr_zero and
// std::countl_zero also answer for 0, which costs a test on every call without BMI.
int LowestBit(std::uint64_t word) { return __builtin_ctzll(word); }
int HighestBit(std::uint64_t word) { return 63 - __builtin_clzll(word); }

// The counter of the highest rank in a set, as a set of one.
std::uint64_t HighestOf(std::uint64_t ranks) { return std::uint64_t{1} << HighestBit(ranks); }

template <int N>
std::uint64_t HighestRanks(std::uint64_t ranks) {
  std::uint64_t kept = 0;
  for (int i = 0; i < N; ++i) {
    const std::uint64_t top = HighestOf(ranks);
    kept |= top;
    ranks &= ~top;
  }
  return kept;
}

// The sum of all thirteen counters, when it is below 16: the product adds them into the top one.
std::uint64_t SumOfCounters(std::uint64_t counts) { return ((counts * kOnePerRank) >> 48) & 0xF; }

// The five ranks of the highest straight in a set of ranks, the Ace also below the Two; 0 when
// there is none.
std::uint64_t StraightRanks(std::uint64_t ranks) {
  const std::uint64_t withLowAce = (ranks << 4) | (ranks >> 48);  // counter r + 1: rank r
  const std::uint64_t starts =
      withLowAce & (withLowAce >> 4) & (withLowAce >> 8) & (withLowAce >> 12) & (withLowAce >> 16);
  if (starts == 0) return 0;
  const std::uint64_t run = 0x11111ULL * HighestOf(starts);
  return (run >> 4) | ((run & 1) << 48);
}

// The set with its two lowest ranks taken out.
std::uint64_t WithoutLowestTwo(std::uint64_t ranks) {
  ranks &= ranks - 1;
  return ranks & (ranks - 1);
}

// How many cards of each rank the best hand without a flush takes, from the sets of ranks held
// at least once, twice, three and four times, and the set of straights' ranks.
//
// Most hands of seven are one pair, two pair or a high card; among these, which one it is is a
// toss-up, so all three are worked out and one is selected without a branch. Seven cards fix
// the number of distinct ranks for them (7 for a high card, 6 for one pair), so their kickers
// are the distinct ranks but the lowest two.
std::uint64_t BestWithoutFlush(std::uint64_t m1, std::uint64_t m2, std::uint64_t m3,
                               std::uint64_t m4, std::uint64_t straight) {
  if ((m3 | straight) == 0) {
    const std::uint64_t lowerPairs = m2 & (m2 - 1);  // all pairs but the highest
    const std::uint64_t pairs = (lowerPairs & (lowerPairs - 1)) != 0 ? lowerPairs : m2;
    const std::uint64_t twoPair = 2 * pairs + HighestOf((m1 & ~pairs) | 1);
    const std::uint64_t onePair = 2 * m2 + WithoutLowestTwo(m1 & ~m2);
    const std::uint64_t highCard = WithoutLowestTwo(m1);
    return lowerPairs != 0 ? twoPair : m2 != 0 ? onePair : highCard;
  }
  if (m4 != 0) {
    const std::uint64_t quads = HighestOf(m4);
    return 4 * quads + HighestOf(m1 & ~quads);
  }
  const std::uint64_t trips = HighestOf(m3 | 1);
  const std::uint64_t pairsBesideTrips = m2 & ~trips;
  if (m3 != 0 && pairsBesideTrips != 0) return 3 * trips + 2 * HighestOf(pairsBesideTrips);
  if (straight != 0) return straight;
  return 3 * trips + WithoutLowestTwo(m1 & ~trips);  // five distinct ranks
}

class NoAlert final : public Alert {
 public:
  void Show(std::string_view, std::string_view) override {}
};

}  // namespace

// Inlined: FastBestFive then pays for the guard test alone, not for a call.
[[gnu::always_inline]] inline const Hand::FiveCardTables& Hand::Tables() {
  static const FiveCardTables tables = BuildTables();
  return tables;
}

// Ranks one hand of every pattern with the straightforward SortHand and RankHand and keeps what
// each leaves behind; sorts one hand of every order pattern. Also checks the rule that
// FollowKickerTrail relies on: five distinct cards write their single ranks, lowest first, as
// kickers when they hold a group, and no kickers otherwise.
Hand::FiveCardTables Hand::BuildTables() {
  FiveCardTables tables;
  const auto fail = [](const std::string& what) {
    throw std::logic_error("Hand::BuildTables: " + what);
  };

  // Where each slot of the sorted five comes from, for every order pattern. A pattern's digits
  // serve as ranks; the suit marks the slot it started in.
  for (int key = 0; key < FiveCardTables::kOrders; ++key) {
    std::array<CardCode, 7> slots{};
    int digits = key;
    for (int k = 4; k >= 0; --k, digits /= 5) {
      slots[static_cast<std::size_t>(k)] = static_cast<CardCode>(k * kRanks + digits % 5);
    }
    internal::ExchangeSortByRank<5>(slots);
    std::uint16_t from = 0;
    for (std::size_t i = 0; i < 5; ++i) {
      from |= static_cast<std::uint16_t>((slots[i] / kRanks) << (3 * i));
    }
    tables.sortedFrom[static_cast<std::size_t>(key)] = from;
  }

  tables.ranked.resize(2 * FiveCardTables::kPatterns);
  std::map<std::string, std::uint16_t, std::less<>> textIds;
  constexpr int kUnwritten = -1;
  NoAlert noAlert;
  Hand probe(&noAlert);
  std::array<int, 5> r{};
  for (r[0] = 0; r[0] < kRanks; ++r[0])
    for (r[1] = r[0]; r[1] < kRanks; ++r[1])
      for (r[2] = r[1]; r[2] < kRanks; ++r[2])
        for (r[3] = r[2]; r[3] < kRanks; ++r[3])
          for (r[4] = r[3]; r[4] < kRanks; ++r[4]) {
            std::size_t pattern = 0;
            std::array<int, kRanks> tally{};
            for (std::size_t k = 0; k < 5; ++k) {
              pattern += kPatternTerm[k * 64 + 4 * static_cast<std::size_t>(r[k])];
              ++tally[static_cast<std::size_t>(r[k])];
            }
            const int most = *std::max_element(tally.begin(), tally.end());
            for (std::size_t oneSuit = 0; oneSuit < 2; ++oneSuit) {
              for (std::size_t k = 0; k < 5; ++k) {
                const int suit = oneSuit != 0 ? 0 : static_cast<int>(k % 4);
                probe.HandCards[k] = static_cast<CardCode>(suit * kRanks + r[k]);
              }
              probe.CardCount = 5;
              probe.RankGroups.fill(kUnwritten);
              probe.Kickers.fill(kUnwritten);
              probe.SortHand();
              const double score = probe.RankHand();

              FiveCardTables::Ranked& entry = tables.ranked[2 * pattern + oneSuit];
              entry.score = score;
              const std::string_view text = probe.TextRank.View();
              auto found = textIds.find(text);
              if (found == textIds.end()) {
                found = textIds.emplace(std::string(text), tables.texts.size()).first;
                tables.texts.emplace_back();
                std::copy(text.begin(), text.end(), tables.texts.back().begin());
              }
              entry.text = found->second;
              entry.textSize = static_cast<std::uint8_t>(text.size());
              entry.groupCount = static_cast<std::uint8_t>(probe.GroupCount);
              entry.kickerCount = static_cast<std::uint8_t>(probe.KickerCount);
              const auto written = [&](const RankList& list, std::size_t room) {
                std::size_t n = 0;
                while (n < list.size() && list[n] != kUnwritten) ++n;
                for (std::size_t i = n; i < list.size(); ++i) {
                  if (list[i] != kUnwritten) fail("an entry written after an unwritten one");
                }
                if (n > room) fail("more entries written than the table holds");
                return n;
              };
              const std::size_t groupsWritten = written(probe.RankGroups, 2);
              const std::size_t kickersWritten = written(probe.Kickers, 3);
              const auto put = [&](std::size_t byte, std::int8_t rank) {
                entry.lists |= std::uint64_t{static_cast<std::uint8_t>(rank)} << (8 * byte);
                entry.written |= std::uint64_t{0xFF} << (8 * byte);
              };
              for (std::size_t i = 0; i < groupsWritten; ++i) put(i, probe.RankGroups[i]);
              for (std::size_t i = 0; i < kickersWritten; ++i) put(2 + i, probe.Kickers[i]);

              // Five distinct cards: at most four of a rank, and one suit only for five ranks.
              if (most > 4 || (oneSuit != 0 && most > 1)) continue;
              std::vector<int> singles;
              for (int rank = 0; rank < kRanks; ++rank) {
                if (tally[static_cast<std::size_t>(rank)] == 1) singles.push_back(rank);
              }
              if (most < 2) singles.clear();
              if (singles.size() != kickersWritten ||
                  !std::equal(singles.begin(), singles.end(), probe.Kickers.begin())) {
                fail("kickers other than the single ranks");
              }
            }
          }
  return tables;
}

// Every slot is read and written on its own: the slots were just written one at a time, and a
// read of several at once would wait until those writes are done.
Hand::PackedSlots Hand::FastBestFive() {
  std::array<std::uint64_t, 8> slotCounts{};
  std::uint64_t sum = 0;
  std::uint64_t cardsOr = 0;
  std::uint64_t cardsSum = 0;
  unsigned codesOr = 0;
#pragma GCC unroll 7
  for (std::size_t k = 0; k < 7; ++k) {
    const CardCode code = HandCards[k];
    codesOr |= static_cast<std::uint16_t>(code);
    const auto index = static_cast<std::size_t>(code) & 63;
    const std::uint64_t counts = kCardCounts[index];
    const std::uint64_t card = kCardBit[index];
    slotCounts[k] = counts;
    sum += counts;
    cardsOr |= card;
    cardsSum += card;
  }
  // Codes 0 to 51, and distinct: adding their bits then carries nowhere.
  const bool inDeck = (codesOr & ~63u) == 0 && (cardsOr >> kCardsPerDeck) == 0;
  if (CardCount != 7 || !inDeck || cardsOr != cardsSum) return kNotTaken;

  const FiveCardTables& tables = Tables();
  const std::uint64_t counts = sum & kRankCounters;
  const std::uint64_t bit0 = counts & kOnePerRank;
  const std::uint64_t bit1 = (counts >> 1) & kOnePerRank;
  const std::uint64_t bit2 = (counts >> 2) & kOnePerRank;
  const std::uint64_t m1 = bit0 | bit1 | bit2;  // ranks held at least once
  const std::uint64_t m2 = bit1 | bit2;         // twice
  const std::uint64_t m3 = (bit0 & bit1) | bit2;
  const std::uint64_t m4 = bit2;

  // The subsets write kicker entries only when a rank is held twice, and then as many as there
  // are other distinct ranks, three at most. A trail left by the last search that reaches
  // further must be settled before the saved cards it comes from are replaced.
  const int reach = m2 == 0 ? 0 : std::min(3, static_cast<int>(SumOfCounters(m1)) - 1);
  if (trailPending_ && trailReach_ > reach) SettleKickers();
  trailPending_ = false;
#pragma GCC unroll 7
  for (std::size_t k = 0; k < 7; ++k) SavedCards[k] = HandCards[k];

  // A suit counter of 5 or more: its top bit and one of the other two.
  const std::uint64_t suits = sum >> kSuitShift;
  const std::uint64_t fiveOfASuit = (suits >> 2) & (suits | (suits >> 1)) & 0x249;

  unsigned keep = 0;       // the winner's slots
  std::uint64_t need = 0;  // the winner's cards of each rank
  if (fiveOfASuit != 0) {
    // Seven cards then leave no room for four of a kind or a full house: the flush or the
    // straight flush is the best hand.
    const int suit = LowestBit(fiveOfASuit) / 3;
    const std::uint64_t suitCounter = std::uint64_t{1} << (kSuitShift + 3 * suit);
    std::uint64_t suited = 0;
    for (std::size_t k = 0; k < 7; ++k) {
      if ((slotCounts[k] & suitCounter) != 0) suited |= slotCounts[k] & kRankCounters;
    }
    need = StraightRanks(suited);
    if (need == 0) need = HighestRanks<5>(suited);
    for (std::size_t k = 0; k < 7; ++k) {
      const bool take = (slotCounts[k] & suitCounter) != 0 && (slotCounts[k] & need) != 0;
      keep |= static_cast<unsigned>(take) << k;
    }
  } else {
    need = BestWithoutFlush(m1, m2, m3, m4, StraightRanks(m1));
    const std::uint64_t needed = (need | (need >> 1) | (need >> 2)) & kOnePerRank;
    if ((counts & (0xF * needed)) == need) {
      // Every card of each rank the winner takes: the slots of those ranks.
#pragma GCC unroll 7
      for (std::size_t k = 7; k-- > 0;) {
        keep = 2 * keep + static_cast<unsigned>((slotCounts[k] & needed) != 0);
      }
    } else {
      // Of a rank with cards to spare the lowest slots go: slot k stays when as many cards of
      // its rank lie below it as there are to drop.
      const std::uint64_t surplus = counts - need;
      std::uint64_t below = 0;  // cards of each rank in the slots below k
      for (std::size_t k = 0; k < 7; ++k) {
        const std::uint64_t counter = 0xF * (slotCounts[k] & kRankCounters);
        keep |= static_cast<unsigned>((below & counter) >= (surplus & counter)) << k;
        below += slotCounts[k] & kRankCounters;
      }
    }
  }

  // BuildHand of the winner: its five cards in slot order, and for the sort the pattern of
  // their ranks: for each of the five, how many of the five lie below it, as a base-5 digit.
  // Counter r of `below` is the number of the winner's cards of ranks under r.
  //
  // Also the number of the winner's ranks for RankHand, the sum over the sorted slots i of
  // C(rank + i, i + 1). Cards of one rank fill the slots from the number of cards below them
  // on, in some order, and their terms add up alike in any order: so each card takes the next
  // of its rank's slots as it comes: counter r of `next` is the number of cards below r plus
  // the cards of rank r already placed. No counter of either word goes past 5, so none carries
  // into the next; the bits above the rank counters are never read.
  const std::uint64_t below = (need * kOnePerRank) << 4;
  std::uint64_t next = below;
  std::array<CardCode, 5> cards{};
  std::size_t order = 0;
  std::size_t pattern = 0;
#pragma GCC unroll 5
  for (std::size_t n = 0; n < 5; ++n, keep &= keep - 1) {
    const auto slot = static_cast<std::size_t>(LowestBit(keep)) & 7;
    cards[n] = HandCards[slot];
    const auto shift = static_cast<unsigned>(LowestBit(slotCounts[slot]));  // four times the rank
    order = order * 5 + ((below >> shift) & 0xF);
    const std::uint64_t sortedSlot = (next >> shift) & 0xF;
    next += slotCounts[slot];
    pattern += kPatternTerm[sortedSlot * 64 + shift];
  }

  // SortHand.
  const std::uint16_t from = tables.sortedFrom[order];
  PackedSlots packed{};
#pragma GCC unroll 5
  for (std::size_t i = 0; i < 5; ++i) {
    const CardCode card = cards[(from >> (3 * i)) & 7];
    HandCards[i] = card;
    packed[i / 4] |= std::uint64_t{static_cast<std::uint16_t>(card)} << (16 * (i % 4));
  }
  packed[1] |= std::uint64_t{static_cast<std::uint16_t>(HandCards[5])} << 16;
  packed[1] |= std::uint64_t{static_cast<std::uint16_t>(HandCards[6])} << 32;
  CardCount = 5;

  // RankHand.
  const FiveCardTables::Ranked& entry = tables.ranked[2 * pattern + (fiveOfASuit != 0 ? 1 : 0)];
  Score = entry.score;
  TextRank.Share(tables.texts[entry.text].data(), entry.textSize);
  GroupCount = entry.groupCount;
  KickerCount = entry.kickerCount;
  std::uint64_t groups = 0;
  std::uint64_t kickers = 0;
  std::memcpy(&groups, RankGroups.data(), sizeof groups);
  std::memcpy(&kickers, Kickers.data(), sizeof kickers);
  groups = (groups & ~(entry.written & 0xFFFF)) | (entry.lists & 0xFFFF);
  kickers = (kickers & ~(entry.written >> 16)) | (entry.lists >> 16);
  std::memcpy(RankGroups.data(), &groups, sizeof groups);
  std::memcpy(Kickers.data(), &kickers, sizeof kickers);

  trailFrom_ = entry.kickerCount;
  trailReach_ = static_cast<std::uint8_t>(reach);
  trailPending_ = entry.kickerCount < reach;
  return packed;
}

// After a search the kicker entries from the winner's own count up to the trail's reach hold,
// each, what the latest of the 21 subsets that wrote the entry wrote there: a subset with a
// group writes its single ranks, lowest first, entries 0 to s - 1 for s singles. Worked out only
// when something reads or overwrites them.
void Hand::SettleKickers() {
  if (!trailPending_) return;
  trailPending_ = false;
  std::array<std::uint64_t, 7> slotCounts{};
  std::uint64_t rankCounts = 0;
  for (std::size_t k = 0; k < 7; ++k) {
    slotCounts[k] = kCardCounts[static_cast<std::size_t>(SavedCards[k]) & 63] & kRankCounters;
    rankCounts += slotCounts[k];
  }
  int filled = trailFrom_;
  for (std::size_t j = kLeftOut.size(); j-- > 0 && filled < trailReach_;) {
    const auto& out = kLeftOut[j];
    const std::uint64_t counts = rankCounts - slotCounts[static_cast<std::size_t>(out[0])] -
                                 slotCounts[static_cast<std::size_t>(out[1])];
    const std::uint64_t bit0 = counts & kOnePerRank;
    const std::uint64_t bit1 = (counts >> 1) & kOnePerRank;
    const std::uint64_t bit2 = (counts >> 2) & kOnePerRank;
    if ((bit1 | bit2) == 0) continue;  // no group, no kickers
    std::uint64_t singles = bit0 & ~bit1 & ~bit2;
    const int written = static_cast<int>(SumOfCounters(singles));
    if (written <= filled) continue;
    for (int i = 0; i < filled; ++i) singles &= singles - 1;
    for (int i = filled; i < written; ++i, singles &= singles - 1) {
      Kickers[static_cast<std::size_t>(i)] = static_cast<std::int8_t>(LowestBit(singles) / 4);
    }
    filled = written;
  }
}

}  // namespace vorpeth
