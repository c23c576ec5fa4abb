/*
 * Checks a question about a hand or the dealer, passes it to the calling thread's engine, and
 * ranks the values that come back. Each query validates its input first, then sets the rules on
 * the engine, and only then asks for odds, because the engine is shared by successive calls that
 * may use different rules. EvaluateHand returns a HandEvs, whose Best picks the top play;
 * SecondBest and Letter build on that choice. BestPlay is the whole path in one call.
 */
#include "strategy/expected_value.h"

#include <stdexcept>
#include <string>

#include "strategy/internal/engine.h"

namespace vorpeth {
namespace {

using strategy_internal::Shoe;
using strategy_internal::ThreadEngine;

void CheckUp(int up) {
  if (up < 0 || up >= kValues) {
    throw std::out_of_range("up card: value index " + std::to_string(up) + " is not 0 to 9");
  }
}

std::string HandText(std::span<const int> hand) {
  std::string text;
  for (int v : hand) {
    if (!text.empty()) text += ',';
    // An index out of range prints as "?", so building an error text cannot itself throw from
    // ValueName.
    text += (v >= 0 && v < kValues) ? std::string(ValueName(v)) : "?";
  }
  return text;
}

// The order of the checks matters: the rules and the shoe are settled first, then the card
// indexes, because TotalOf and the counting at the end use them unchecked.
void CheckHand(const TableRules& rules, std::span<const int> hand, int up, const Composition& shoe,
               HandSituation situation) {
  CheckRules(rules);
  CheckUp(up);
  CheckComposition(shoe, rules);
  if (hand.size() < 2) {
    throw std::invalid_argument("a hand to play has at least two cards, not " +
                                std::to_string(hand.size()));
  }
  for (int v : hand) {
    if (v < 0 || v >= kValues) {
      throw std::invalid_argument("card value index " + std::to_string(v) + " is not 0 to 9");
    }
  }
  const HandTotal total = TotalOf(hand);
  if (total.total > 21) {
    throw std::invalid_argument("the hand " + HandText(hand) + " is over 21 (" +
                                std::to_string(total.total) + "): it has no play");
  }
  // After a split, an Ace with a ten is an ordinary 21, so it is let through.
  if (hand.size() == 2 && total.total == 21 && !situation.afterSplit) {
    throw std::invalid_argument("the hand " + HandText(hand) +
                                " is a blackjack: it is paid, not played");
  }
  if (situation.hands < 1 || situation.hands > rules.splitHands) {
    throw std::invalid_argument("the player holds 1 to " + std::to_string(rules.splitHands) +
                                " hands under these rules, not " +
                                std::to_string(situation.hands));
  }
  if (situation.afterSplit && situation.hands < 2) {
    throw std::invalid_argument("a hand of a split is one of at least two hands");
  }
  // Puts the hand and the up card back among the unseen cards; no value may then exceed a full
  // shoe. With 8 decks, a shoe still holding 32 aces fails if the hand has one too, since that
  // makes 33. CheckComposition alone would pass that shoe.
  Composition seen = shoe;
  for (int v : hand) ++seen.cards[static_cast<std::size_t>(v)];
  ++seen.cards[static_cast<std::size_t>(up)];
  const Composition full = Composition::FullShoe(rules.decks);
  for (int v = 0; v < kValues; ++v) {
    if (seen.cards[v] > full.cards[v]) {
      throw std::invalid_argument("the hand " + HandText(hand) + ", the up card and the shoe hold " +
                                  std::to_string(seen.cards[v]) + " " + std::string(ValueName(v)) +
                                  "s; a shoe of " + std::to_string(rules.decks) +
                                  (rules.decks == 1 ? " deck" : " decks") + " has only " +
                                  std::to_string(full.cards[v]));
    }
  }
}

}  // namespace

double HandEvs::Of(Action a) const {
  const auto& v = ev[static_cast<std::size_t>(a)];
  if (!v) throw std::logic_error("the play " + std::string(ActionName(a)) + " is not allowed here");
  return *v;
}

Action HandEvs::Best() const {
  Action best = Action::Stand;
  // Lies below any real expected value, so the first allowed play always replaces it. If no play
  // is allowed, the result stays Stand.
  double value = -1e300;
  for (int i = 0; i < kActions; ++i) {
    if (ev[static_cast<std::size_t>(i)] && *ev[static_cast<std::size_t>(i)] > value) {
      value = *ev[static_cast<std::size_t>(i)];
      best = static_cast<Action>(i);
    }
  }
  return best;
}

std::optional<Action> HandEvs::SecondBest() const {
  const Action best = Best();
  std::optional<Action> second;
  double value = -1e300;
  for (int i = 0; i < kActions; ++i) {
    const auto a = static_cast<Action>(i);
    // Leaves out the best play by its identity, not its value, so when two plays tie for the top
    // the later one is returned here.
    if (a != best && ev[static_cast<std::size_t>(i)] && *ev[static_cast<std::size_t>(i)] > value) {
      value = *ev[static_cast<std::size_t>(i)];
      second = a;
    }
  }
  return second;
}

Play HandEvs::Letter() const {
  // A play that is not allowed counts as -1e300, so it loses to any allowed one without a separate
  // test.
  const auto value = [this](Action a) {
    const auto& v = ev[static_cast<std::size_t>(a)];
    return v ? *v : -1e300;
  };
  switch (Best()) {
    case Action::Stand: return Play::Stand;
    case Action::Hit: return Play::Hit;
    case Action::Split: return Play::Split;
    case Action::Double:
      // Once a double is refused at the table, only hitting or standing is left to compare; a tie
      // goes to hitting.
      return value(Action::Hit) >= value(Action::Stand) ? Play::DoubleHit : Play::DoubleStand;
    case Action::Surrender: {
      const double split = value(Action::Split);
      const double hit = value(Action::Hit);
      const double stand = value(Action::Stand);
      // Splitting must beat both others outright. With split -0.52, hit -0.54 and stand -0.58 the
      // letter is Rp; without a split it would be Rh.
      if (split > hit && split > stand) return Play::SurrenderSplit;
      return hit >= stand ? Play::SurrenderHit : Play::SurrenderStand;
    }
  }
  return Play::Stand;
}

// No player's hand is involved, so only the rules, the up card and the shoe are checked; cards
// already dealt must have been taken out of the shoe by the caller.
DealerOutcomes DealerProbabilities(const TableRules& rules, int up, const Composition& shoe) {
  CheckRules(rules);
  CheckUp(up);
  CheckComposition(shoe, rules);
  auto& engine = ThreadEngine();
  engine.SetRules(rules);
  return engine.Dealer(up, Shoe::Of(shoe));
}

HandEvs EvaluateHand(const TableRules& rules, std::span<const int> hand, int up,
                     const Composition& shoe, HandSituation situation, Precision precision) {
  CheckHand(rules, hand, up, shoe, situation);
  auto& engine = ThreadEngine();
  engine.SetRules(rules);
  return engine.Evaluate(hand, up, Shoe::Of(shoe), situation, precision);
}

// Uses the default DecisionShoe precision, so a very close decision can come out differently from
// one made with Precision::Exact. Bad input throws just as in EvaluateHand.
Play BestPlay(const TableRules& rules, std::span<const int> hand, int up, const Composition& shoe,
              HandSituation situation) {
  return EvaluateHand(rules, hand, up, shoe, situation).Letter();
}

void ClearStrategyCaches() { ThreadEngine().Clear(); }

}  // namespace vorpeth
