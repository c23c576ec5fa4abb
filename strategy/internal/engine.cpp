#include "strategy/internal/engine.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace vorpeth::strategy_internal {
namespace {

constexpr auto kBust = static_cast<std::size_t>(DealerFinal::Bust);
constexpr auto kBlackjack = static_cast<std::size_t>(DealerFinal::Blackjack);

// Dealer odds kept by composition: open addressing over a fixed table. A key is the up card and
// the count of every value, one byte each (no shoe holds more than 128 of a value).
struct DealerKey {
  std::array<std::uint8_t, 16> bytes{};
  friend bool operator==(const DealerKey&, const DealerKey&) = default;
};

constexpr std::size_t kDealerSlots = std::size_t{1} << 15;  // kept at most half full
constexpr std::size_t kMemoSlots = std::size_t{1} << 13;    // hands of one evaluation

bool KeyOf(int up, const Shoe& shoe, DealerKey& key) {
  key.bytes[0] = static_cast<std::uint8_t>(up);
  for (int v = 0; v < kValues; ++v) {
    const double n = shoe.n[v];
    if (n < 0 || n > 255 || n != std::floor(n)) return false;  // a shifted shoe: not kept
    key.bytes[static_cast<std::size_t>(v) + 1] = static_cast<std::uint8_t>(n);
  }
  return true;
}

std::uint64_t HashOf(const DealerKey& key) {
  std::uint64_t a = 0;
  std::uint64_t b = 0;
  std::memcpy(&a, key.bytes.data(), 8);
  std::memcpy(&b, key.bytes.data() + 8, 8);
  std::uint64_t h = a * 0x9E3779B97F4A7C15ULL ^ (b + 0x632BE59BD9B4E019ULL) * 0xC2B2AE3D27D4EB4FULL;
  return h ^ (h >> 29);
}

// Each player draw adds 1 << (5 * value) to a memo key: up to 31 of a value.
constexpr std::uint64_t KeyStep(int v) { return std::uint64_t{1} << (5 * v); }

// Odds of the dealer's final 17, 18, 19, 20, 21 and bust from a hand still drawing.
using Finals = std::array<double, 6>;

// The dealer hands of one computation already worked out, by the cards drawn since the up card:
// the same cards in another order leave the same shoe and the same hand.
struct DealerMemo {
  static constexpr std::size_t kSlots = std::size_t{1} << 12;
  std::array<std::uint64_t, kSlots> keys{};
  std::array<Finals, kSlots> values{};
  std::array<std::uint32_t, kSlots> stamps{};
  std::uint32_t stamp = 0;
  std::size_t count = 0;

  void Start() {
    if (++stamp == 0) {
      stamps.fill(0);
      stamp = 1;
    }
    count = 0;
  }
  static std::size_t Slot(std::uint64_t key) {
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ULL) >> 52) & (kSlots - 1);
  }
  const Finals* Find(std::uint64_t key) const {
    for (std::size_t i = Slot(key); stamps[i] == stamp; i = (i + 1) & (kSlots - 1)) {
      if (keys[i] == key) return &values[i];
    }
    return nullptr;
  }
  void Store(std::uint64_t key, const Finals& value) {
    if (count * 4 >= kSlots * 3) return;
    std::size_t i = Slot(key);
    while (stamps[i] == stamp) i = (i + 1) & (kSlots - 1);
    stamps[i] = stamp;
    keys[i] = key;
    values[i] = value;
    ++count;
  }
};

struct DealerRun {
  Shoe shoe;
  const Shoe& full;
  bool hitsSoft17;
  DealerMemo& memo;
  bool memoOn = true;

  // Where a hand of hard total `hard` (Aces as 1) ends when it stops drawing: 0 to 4 for 17 to
  // 21, 5 for bust, or -1 while it must draw.
  int FinalOf(int hard, bool ace) const {
    if (hard > 21) return 5;
    const bool soft = ace && hard + 10 <= 21;
    const int total = soft ? hard + 10 : hard;
    if (total >= 17 && !(total == 17 && soft && hitsSoft17)) return total - 17;
    return -1;
  }

  // The odds of each final hand from a hand still drawing.
  void Draw(int hard, bool ace, std::uint64_t key, Finals& out) {
    if (memoOn) {
      if (const Finals* known = memo.Find(key)) {
        out = *known;
        return;
      }
    }
    out.fill(0);
    if (shoe.total < 1) {
      // The shoe has run out: the hand goes on from a fresh one, without the memo, whose keys
      // count cards from the old shoe.
      const Shoe saved = shoe;
      const bool wasOn = memoOn;
      shoe = full;
      memoOn = false;
      Draw(hard, ace, key, out);
      shoe = saved;
      memoOn = wasOn;
      return;
    }
    const double total = shoe.total;
    for (int v = 0; v < kValues; ++v) {
      const double n = shoe.n[v];
      if (n <= 0) continue;
      const double p = n / total;
      const int nextHard = hard + v + 1;
      const bool nextAce = ace || v == kAceIndex;
      const int final = FinalOf(nextHard, nextAce);
      if (final >= 0) {
        out[static_cast<std::size_t>(final)] += p;
        continue;
      }
      shoe.Remove(v);
      Finals sub;
      Draw(nextHard, nextAce, key + KeyStep(v), sub);
      shoe.Put(v);
      for (std::size_t i = 0; i < sub.size(); ++i) out[i] += p * sub[i];
    }
    if (memoOn) memo.Store(key, out);
  }
};

DealerOutcomes ComputeDealer(const TableRules& rules, int up, const Shoe& start, const Shoe& full,
                             DealerMemo& memo) {
  DealerOutcomes result;
  auto& out = result.p;
  // The hole card; with the peek a card that would make a blackjack is known not to be there.
  const int excluded = up == kAceIndex ? kTenIndex : up == kTenIndex ? kAceIndex : -1;
  double total = start.total;
  if (rules.dealerPeeks && excluded >= 0) total -= std::max(start.n[excluded], 0.0);
  if (total <= 0) {
    // Nothing but the card of a blackjack is left for the hole.
    out[kBlackjack] = 1;
    return result;
  }
  memo.Start();
  DealerRun run{start, full, rules.hitsSoft17, memo};
  for (int v = 0; v < kValues; ++v) {
    const double n = start.n[v];
    if (n <= 0) continue;
    const double p = n / total;
    if (v == excluded) {
      if (!rules.dealerPeeks) out[kBlackjack] += p;
      continue;
    }
    const int hard = up + 1 + v + 1;
    const bool ace = up == kAceIndex || v == kAceIndex;
    const int final = run.FinalOf(hard, ace);
    if (final >= 0) {
      out[final == 5 ? kBust : static_cast<std::size_t>(final)] += p;
      continue;
    }
    run.shoe.Remove(v);
    Finals sub;
    run.Draw(hard, ace, KeyStep(v), sub);
    run.shoe.Put(v);
    for (std::size_t i = 0; i < 5; ++i) out[i] += p * sub[i];
    out[kBust] += p * sub[5];
  }
  // Rounding leaves the sum a hair off 1; the odds are scaled back to it.
  double sum = 0;
  for (double q : out) sum += q;
  if (sum > 0) {
    for (double& q : out) q /= sum;
  }
  return result;
}

}  // namespace

struct Engine::Tables {
  std::vector<DealerKey> dealerKeys = std::vector<DealerKey>(kDealerSlots);
  std::vector<DealerOutcomes> dealerValues = std::vector<DealerOutcomes>(kDealerSlots);
  std::vector<std::uint8_t> dealerUsed = std::vector<std::uint8_t>(kDealerSlots, 0);
  std::size_t dealerCount = 0;
  DealerMemo dealerMemo;

  std::vector<std::uint64_t> memoKeys = std::vector<std::uint64_t>(kMemoSlots);
  std::vector<double> memoValues = std::vector<double>(kMemoSlots);
  std::vector<std::uint32_t> memoStamp = std::vector<std::uint32_t>(kMemoSlots, 0);
  std::uint32_t stamp = 0;
  std::size_t memoCount = 0;
  bool memoOn = true;

  void NewMemo() {
    if (++stamp == 0) {
      std::fill(memoStamp.begin(), memoStamp.end(), 0);
      stamp = 1;
    }
    memoCount = 0;
    memoOn = true;
  }
  double* FindMemo(std::uint64_t key) {
    std::size_t i = static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ULL) >> 51) & (kMemoSlots - 1);
    while (memoStamp[i] == stamp) {
      if (memoKeys[i] == key) return &memoValues[i];
      i = (i + 1) & (kMemoSlots - 1);
    }
    return nullptr;
  }
  void StoreMemo(std::uint64_t key, double value) {
    if (memoCount * 4 >= kMemoSlots * 3) return;  // full: computed again when asked again
    std::size_t i = static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ULL) >> 51) & (kMemoSlots - 1);
    while (memoStamp[i] == stamp) i = (i + 1) & (kMemoSlots - 1);
    memoStamp[i] = stamp;
    memoKeys[i] = key;
    memoValues[i] = value;
    ++memoCount;
  }
};

Shoe Shoe::Of(const Composition& c) {
  Shoe s;
  for (int v = 0; v < kValues; ++v) s.n[v] = c.cards[v];
  s.total = c.Total();
  return s;
}

Engine::Engine() : tables_(std::make_unique<Tables>()) { SetRules(TableRules{}); }
Engine::~Engine() = default;

void Engine::SetRules(const TableRules& rules) {
  const bool dealerChanged = rules.hitsSoft17 != rules_.hitsSoft17 ||
                             rules.dealerPeeks != rules_.dealerPeeks ||
                             rules.decks != rules_.decks;
  rules_ = rules;
  full_ = Shoe::Of(Composition::FullShoe(rules.decks));
  if (dealerChanged) Clear();
}

void Engine::Clear() {
  std::fill(tables_->dealerUsed.begin(), tables_->dealerUsed.end(), 0);
  tables_->dealerCount = 0;
}

DealerOutcomes Engine::Dealer(int up, const Shoe& shoe) {
  DealerKey key;
  if (!KeyOf(up, shoe, key)) return ComputeDealer(rules_, up, shoe, full_, tables_->dealerMemo);
  Tables& t = *tables_;
  std::size_t i = static_cast<std::size_t>(HashOf(key)) & (kDealerSlots - 1);
  while (t.dealerUsed[i]) {
    if (t.dealerKeys[i] == key) return t.dealerValues[i];
    i = (i + 1) & (kDealerSlots - 1);
  }
  const DealerOutcomes result = ComputeDealer(rules_, up, shoe, full_, tables_->dealerMemo);
  if (t.dealerCount * 2 >= kDealerSlots) {
    Clear();  // full: start over rather than grow
    i = static_cast<std::size_t>(HashOf(key)) & (kDealerSlots - 1);
  }
  t.dealerUsed[i] = 1;
  t.dealerKeys[i] = key;
  t.dealerValues[i] = result;
  ++t.dealerCount;
  return result;
}

double Engine::StandValue(int total, const Shoe& shoe) {
  if (total > 21) return -1;
  const DealerOutcomes d = precision_ == Precision::Exact ? Dealer(up_, shoe) : atDecision_;
  double ev = d.p[kBust] - d.p[kBlackjack];
  for (int i = 0; i < 5; ++i) {
    const int dealer = 17 + i;
    if (total > dealer) {
      ev += d.p[static_cast<std::size_t>(i)];
    } else if (total < dealer) {
      ev -= d.p[static_cast<std::size_t>(i)];
    }
  }
  return ev;
}

namespace {
int TotalOfHard(int hard, bool ace) { return ace && hard + 10 <= 21 ? hard + 10 : hard; }
}  // namespace

// The chance of each value being the player's next card. When the dealer has peeked, the hole
// card is known not to make a blackjack, which shifts the odds: a draw is weighted by the
// chance that the hole card, one of the cards left after it, is still not the excluded value.
void Engine::DrawOdds(std::array<double, kValues>& odds) const {
  const double total = shoe_.total;
  const int excluded = !rules_.dealerPeeks        ? -1
                       : up_ == kAceIndex         ? kTenIndex
                       : up_ == kTenIndex         ? kAceIndex
                                                  : -1;
  const double blocked = excluded >= 0 ? std::max(shoe_.n[excluded], 0.0) : 0;
  if (excluded < 0 || total - 1 <= blocked || total <= 1) {
    for (int v = 0; v < kValues; ++v) odds[v] = std::max(shoe_.n[v], 0.0) / total;
    return;
  }
  const double scale = 1 / ((total - 1) * (total - blocked));
  for (int v = 0; v < kValues; ++v) {
    const double n = std::max(shoe_.n[v], 0.0);
    odds[v] = n * (total - 1 - blocked + (v == excluded ? 1 : 0)) * scale;
  }
}

// One card, then the better of standing and hitting again, and so on.
double Engine::HitValue(int hard, bool ace, std::uint64_t key) {
  Tables& t = *tables_;
  if (t.memoOn) {
    if (const double* known = t.FindMemo(key)) return *known;
  }
  if (shoe_.total < 1) {
    // The shoe has run out: the hand goes on from a fresh one, without the memo, whose keys
    // count cards from the old shoe.
    const Shoe saved = shoe_;
    const bool memo = t.memoOn;
    shoe_ = full_;
    t.memoOn = false;
    const double value = HitValue(hard, ace, key);
    shoe_ = saved;
    t.memoOn = memo;
    return value;
  }
  std::array<double, kValues> odds;
  DrawOdds(odds);
  double value = 0;
  for (int v = 0; v < kValues; ++v) {
    const double p = odds[v];
    if (p <= 0) continue;
    const int nextHard = hard + v + 1;
    if (nextHard > 21) {
      value -= p;
      continue;
    }
    const bool nextAce = ace || v == kAceIndex;
    const int next = TotalOfHard(nextHard, nextAce);
    shoe_.Remove(v);
    double best = StandValue(next, shoe_);
    if (next < 21) best = std::max(best, HitValue(nextHard, nextAce, key + KeyStep(v)));
    shoe_.Put(v);
    value += p * best;
  }
  if (t.memoOn) t.StoreMemo(key, value);
  return value;
}

double Engine::DoubleValue(int hard, bool ace) {
  if (shoe_.total < 1) {
    const Shoe saved = shoe_;
    shoe_ = full_;
    const double value = DoubleValue(hard, ace);
    shoe_ = saved;
    return value;
  }
  std::array<double, kValues> odds;
  DrawOdds(odds);
  double sum = 0;
  for (int v = 0; v < kValues; ++v) {
    const double p = odds[v];
    if (p <= 0) continue;
    const int nextHard = hard + v + 1;
    if (nextHard > 21) {
      sum -= p;
      continue;
    }
    shoe_.Remove(v);
    sum += p * StandValue(TotalOfHard(nextHard, ace || v == kAceIndex), shoe_);
    shoe_.Put(v);
  }
  return 2 * sum;
}

namespace {
bool DoubleAllowedOn(const TableRules& rules, int hard, bool ace) {
  const bool soft = ace && hard + 10 <= 21;
  switch (rules.doubling) {
    case DoubleRule::AnyTwo: return true;
    case DoubleRule::NineToEleven: return !soft && hard >= 9 && hard <= 11;
    case DoubleRule::TenToEleven: return !soft && hard >= 10 && hard <= 11;
  }
  return false;
}
}  // namespace

// The best play of a split hand `card`,`second` other than splitting it again, the second card
// already taken from shoe_. Sets mayResplit when the hand could be split again.
double Engine::BestAfterSplit(int card, int second, bool& mayResplit) {
  const int hard = card + 1 + second + 1;
  const bool ace = card == kAceIndex || second == kAceIndex;
  const int total = TotalOfHard(hard, ace);
  mayResplit = second == card && (card != kAceIndex || rules_.resplitAces);
  double best = StandValue(total, shoe_);
  if (card == kAceIndex && !rules_.hitSplitAces) return best;  // one card to each ace
  if (total < 21) best = std::max(best, HitValue(hard, ace, KeyStep(second)));
  if (rules_.doubleAfterSplit && DoubleAllowedOn(rules_, hard, ace)) {
    best = std::max(best, DoubleValue(hard, ace));
  }
  return best;
}

// The value of splitting a pair of `card` (both already out of shoe_) into hands that make
// `handsAfter` in all, per unit of the one hand's bet. Each hand is valued at the shoe after the
// pair; for resplits the chance p of drawing the pair card again decides how many hands there are,
// each further hand worth what the first ones are (see the README's Strategy section).
double Engine::SplitValue(int card, int handsAfter) {
  tables_->NewMemo();
  double notPair = 0;  // sum over second cards other than `card` of p * value
  double pairValue = 0;
  double pPair = 0;
  bool resplittable = false;
  std::array<double, kValues> odds{};
  if (shoe_.total >= 1) DrawOdds(odds);
  for (int v = 0; v < kValues; ++v) {
    const double p = odds[v];
    if (p <= 0) continue;
    shoe_.Remove(v);
    bool mayResplit = false;
    const double value = BestAfterSplit(card, v, mayResplit);
    shoe_.Put(v);
    if (v == card) {
      pPair = p;
      pairValue = value;
      resplittable = mayResplit;
    } else {
      notPair += p * value;
    }
  }
  if (!resplittable || handsAfter >= rules_.splitHands || pPair <= 0 || pPair >= 1) {
    return 2 * (notPair + pPair * pairValue);
  }
  // Expected total over the hands still to receive a second card, with `hands` hands in all.
  const double notPairEach = notPair / (1 - pPair);
  const int most = rules_.splitHands;
  // value[h][k]: h hands in all, k of them waiting for their second card.
  std::array<std::array<double, 6>, 6> value{};
  for (int h = most; h >= handsAfter; --h) {
    for (int k = 1; k <= h; ++k) {
      const double finishOther = (1 - pPair) * (notPairEach + value[h][k - 1]);
      if (h < most) {
        value[h][k] = finishOther + pPair * value[h + 1][k + 1 <= h + 1 ? k + 1 : h + 1];
      } else {
        value[h][k] = finishOther + pPair * (pairValue + value[h][k - 1]);
      }
    }
  }
  return value[handsAfter][2];
}

HandEvs Engine::Evaluate(std::span<const int> hand, int up, const Shoe& shoe,
                         HandSituation situation, Precision precision) {
  up_ = up;
  precision_ = precision;
  shoe_ = shoe;
  atDecision_ = Dealer(up, shoe);
  tables_->NewMemo();

  int hard = 0;
  bool ace = false;
  for (int v : hand) {
    hard += v + 1;
    ace = ace || v == kAceIndex;
  }
  const int total = TotalOfHard(hard, ace);
  const bool twoCards = hand.size() == 2;
  const bool pair = twoCards && hand[0] == hand[1];
  const bool splitAce = situation.afterSplit && hand[0] == kAceIndex && !rules_.hitSplitAces;

  HandEvs evs;
  auto set = [&evs](Action a, double v) { evs.ev[static_cast<std::size_t>(a)] = v; };
  set(Action::Stand, StandValue(total, shoe_));
  if (total < 21 && !splitAce) set(Action::Hit, HitValue(hard, ace, 0));
  if (twoCards && !splitAce && (!situation.afterSplit || rules_.doubleAfterSplit) &&
      DoubleAllowedOn(rules_, hard, ace)) {
    set(Action::Double, DoubleValue(hard, ace));
  }
  if (twoCards && !situation.afterSplit && rules_.surrender == SurrenderRule::Late) {
    const double blackjack = atDecision_.p[kBlackjack];
    set(Action::Surrender, -0.5 * (1 - blackjack) - blackjack);
  }
  if (pair && situation.hands < rules_.splitHands &&
      !(hand[0] == kAceIndex && situation.afterSplit && !rules_.resplitAces)) {
    set(Action::Split, SplitValue(hand[0], situation.hands + 1));
  }
  if (twoCards && !situation.afterSplit && up == kAceIndex && shoe.total > 0) {
    const double tens = std::max(shoe.n[kTenIndex], 0.0) / shoe.total;
    evs.insurance = 0.5 * (3 * tens - 1);
  }
  return evs;
}

Engine& ThreadEngine() {
  thread_local Engine engine;
  return engine;
}

}  // namespace vorpeth::strategy_internal
