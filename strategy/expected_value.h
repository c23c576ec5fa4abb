#pragma once

// The exact odds of a hand: what the dealer ends with, and what each play is worth, worked out by
// recursion over the cards left in the shoe.
//
// Conventions of every call here:
// - `shoe` is the cards not yet seen: the dealer's hole card is in it, the player's cards and the
//   up card are not.
// - When the rules have the dealer peek, the odds are those after the dealer has checked for
//   blackjack and has none; with no hole card they include the dealer's blackjack, which takes the
//   whole bet, doubles and splits included.
// - An expected value is in units of the hand's initial bet (a double wins or loses 2).

#include <array>
#include <optional>
#include <span>

#include "composition.h"
#include "play.h"
#include "table_rules.h"

namespace vorpeth {

// What a dealer's hand ends as, in this order.
enum class DealerFinal : unsigned char { T17, T18, T19, T20, T21, Blackjack, Bust };
inline constexpr int kDealerFinals = 7;

struct DealerOutcomes {
  std::array<double, kDealerFinals> p{};  // by DealerFinal; they sum to 1
  double operator[](DealerFinal f) const { return p[static_cast<std::size_t>(f)]; }
};

// The dealer's final hand for up card `up` (a value index) at `shoe`. Bad rules or a bad
// composition throw std::invalid_argument; an up card outside 0 to 9 throws std::out_of_range.
// Should the shoe run out during a hand, the rest is drawn from a fresh shoe of the rules' decks.
DealerOutcomes DealerProbabilities(const TableRules& rules, int up, const Composition& shoe);

// Where the hand stands in the round: the plays allowed depend on it.
struct HandSituation {
  bool afterSplit = false;  // the hand is one of the hands of a split
  int hands = 1;            // hands the player holds now (limits resplits)
};

// How far the dealer's odds follow the player's draws.
enum class Precision : unsigned char {
  // The dealer's odds are exact for the shoe at the decision; the player's own draws come from
  // the shoe exactly, but do not change the dealer's odds again. Fast: the default.
  DecisionShoe,
  // The dealer's odds are worked out again for every hand the player can end with.
  Exact,
};

struct HandEvs {
  // By Action; empty where the rules or the hand do not allow the play.
  std::array<std::optional<double>, kActions> ev{};
  // Taking insurance (half the bet, paid 2:1), per unit of the initial bet: offered only against an
  // Ace on the first two cards. Not counted among the plays above.
  std::optional<double> insurance;

  bool Allowed(Action a) const { return ev[static_cast<std::size_t>(a)].has_value(); }
  // Throws std::logic_error when the play is not allowed.
  double Of(Action a) const;
  // The allowed play with the highest value (ties go to the earlier Action).
  Action Best() const;
  // The allowed play with the second highest value, or nothing when only one is allowed.
  std::optional<Action> SecondBest() const;
  // The chart letter of the best play: Dh/Ds and Rh/Rs/Rp say what comes next best.
  Play Letter() const;
};

// The value of every allowed play of `hand` (value indexes, two cards or more, or one card only
// right after a split is not asked here) against `up` at `shoe`. Throws std::invalid_argument for
// an impossible hand (fewer than two cards, a total over 21, a blackjack, which has no play, or
// more of a value in hand, up card and shoe together than the rules' shoe holds), bad rules or a
// bad composition.
HandEvs EvaluateHand(const TableRules& rules, std::span<const int> hand, int up,
                     const Composition& shoe, HandSituation situation = {},
                     Precision precision = Precision::DecisionShoe);

// The composition-dependent play for `hand`: the letter of the best play at this shoe.
Play BestPlay(const TableRules& rules, std::span<const int> hand, int up, const Composition& shoe,
              HandSituation situation = {});

// Forgets the dealer odds kept between calls (this thread's). For measuring a cold start.
void ClearStrategyCaches();

}  // namespace vorpeth
