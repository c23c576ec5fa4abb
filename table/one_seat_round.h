#pragma once

// The simulator's round: one seat, played from the deal to the settlement in one call, with
// the hand in play held in a few locals instead of the `Round` state machine. It deals, counts,
// offers, allows and pays exactly as `Round` does for a table of one seat (a test plays the two
// side by side and compares them at every choice), so the simulator cannot play a different
// game from the window's.
//
// `player` answers the round's two questions:
//   bool Insure(bool evenMoney, int unseen)  - take insurance (even money for a blackjack)?
//   Action Play(const OneSeatHand& hand, CardCode up, ActionSet allowed, int unseen)
// where `unseen` is the number of cards the player has not seen (the shoe's and a hidden hole
// card), as `Round::UnseenCards` tells it.
//
// Split hands wait with one card each until their turn. Every hand a seat splits into starts
// from a card of the same value and the same bet, so the waiting hands are only counted: which
// one is played first changes nothing.
//
// The shoe never runs out of cards here: a seat's hands stop below 31 and the dealer's below
// 28, so one seat and the dealer hold at most 4 * 30 + 27 = 147 in card values, and the 33
// lowest cards of a single deck already come to 153. At most 32 cards are on the table, and a
// shoe of one deck or more always has a card left to deal from its discards.

#include <array>
#include <cstdint>

#include "shoe/card_code.h"
#include "strategy/play.h"
#include "table/money.h"
#include "table/play_rules.h"
#include "table/round.h"
#include "table/table_shoe.h"

namespace vorpeth::table {

// The hand a one-seat round asks its player about.
struct OneSeatHand {
  int hard = 0;       // every Ace counted one
  int total = 0;      // an Ace counted eleven where it does not pass 21
  int cards = 0;
  int pairValue = 0;  // the value of each card of a pair (1 for Aces), 0 for no pair
  bool Soft() const { return total != hard; }
};

struct OneSeatOutcome {
  Tenths result = 0;  // the seat's win or loss, insurance included
  Tenths staked = 0;  // bets, doubles, splits and an insurance stake
  int hands = 0;
};

namespace internal {
// Worked out without a branch: whether an Ace counts eleven is as random as the cards, and a
// mispredicted jump costs more than the few instructions of the sum.
constexpr int SoftTotal(int hard, bool ace) { return hard + 10 * (static_cast<int>(ace) & static_cast<int>(hard <= 11)); }

[[noreturn, gnu::cold, gnu::noinline]] void ThrowOneSeatNotAllowed(Action action);
}  // namespace internal

// The rules as a one-seat round reads them, with what a hand of two cards may do worked out
// for every total in advance (a split apart, which depends on the hands already made).
struct OneSeatRules {
  explicit OneSeatRules(const PlayRules& playRules) : rules(playRules) {
    for (int split = 0; split < 2; ++split) {
      for (int soft = 0; soft < 2; ++soft) {
        for (int hard = 0; hard < kHardTotals; ++hard) {
          ActionSet set;
          set.Add(Action::Stand);
          set.Add(Action::Hit);
          bool mayDouble = split == 0 || rules.doubleAfterSplit;
          if (rules.doubleOn == DoubleOn::NineToEleven) mayDouble = mayDouble && soft == 0 && hard >= 9 && hard <= 11;
          if (rules.doubleOn == DoubleOn::TenOrEleven) mayDouble = mayDouble && soft == 0 && hard >= 10 && hard <= 11;
          if (mayDouble) set.Add(Action::Double);
          if (rules.surrender == Surrender::Late && split == 0) set.Add(Action::Surrender);
          twoCards[static_cast<std::size_t>((split * 2 + soft) * kHardTotals + hard)] = set;
        }
      }
    }
    for (int hard = 0; hard < kDealerHards; ++hard) {
      for (int ace = 0; ace < 2; ++ace) {
        const int total = internal::SoftTotal(hard, ace != 0);
        const bool draws = total < 17 || (total == 17 && total != hard && rules.dealerHitsSoft17);
        dealerEnds[static_cast<std::size_t>(hard * 2 + ace)] =
            static_cast<std::int8_t>(draws ? -1 : hard > 21 ? 0 : total);
      }
    }
  }
  // What a hand of two cards may do before a split is thought of: a split Ace that may not
  // draw only stands.
  ActionSet TwoCards(bool fromSplit, bool splitAces, bool soft, int hard) const {
    if (splitAces && !rules.hitSplitAces) {
      ActionSet stand;
      stand.Add(Action::Stand);
      return stand;
    }
    return twoCards[static_cast<std::size_t>(((fromSplit ? 2 : 0) + (soft ? 1 : 0)) * kHardTotals + hard)];
  }

  // Where the dealer's hand ends: -1 while the dealer must draw, then the total it stands on
  // (0 for a bust). One load and one branch a card, in place of the comparisons of the rule.
  int DealerEnd(int hard, bool ace) const {
    return dealerEnds[static_cast<std::size_t>(hard * 2 + static_cast<int>(ace))];
  }

  static constexpr int kHardTotals = 21;   // two cards come to 2 to 20 counting Aces one
  static constexpr int kDealerHards = 27;  // the dealer draws below 17, to at most 16 + 10
  PlayRules rules;
  std::array<ActionSet, 2 * 2 * kHardTotals> twoCards{};
  std::array<std::int8_t, 2 * kDealerHards> dealerEnds{};
};

// Plays one round of `bet` units (1 or more) for one seat. `oneSeatRules` should be a copy the
// caller keeps for the whole run: read through a reference, every card's count would make the
// compiler read the rules again.
template <class Player>
[[gnu::always_inline]] inline OneSeatOutcome PlayOneSeat(const OneSeatRules& oneSeatRules, TableShoe& shoe,
                                                         std::int32_t bet, Player& player) {
  using internal::SoftTotal;
  const PlayRules& rules = oneSeatRules.rules;
  shoe.BeginRound();
  const CardCode first = shoe.Deal();
  shoe.Show(first);
  const CardCode up = shoe.Deal();
  shoe.Show(up);
  const CardCode second = shoe.Deal();
  shoe.Show(second);

  const int upValue = CardValue(up);
  int dealerHard = upValue;
  bool dealerAce = upValue == 1;
  CardCode hole = kNoCard;
  bool dealerNatural = false;
  int hidden = 0;  // the hole card, while it is face down
  if (rules.holeCardPeek) {
    hole = shoe.Deal();
    const int v = CardValue(hole);
    dealerHard += v;
    dealerAce = dealerAce || v == 1;
    hidden = 1;
    dealerNatural = SoftTotal(dealerHard, dealerAce) == 21;
  }

  const int v1 = CardValue(first);
  const int v2 = CardValue(second);
  const bool natural = SoftTotal(v1 + v2, v1 == 1 || v2 == 1) == 21;
  const Tenths stake = UnitsToTenths(bet);
  const Tenths insuranceStake = stake / 2;

  bool insured = false;
  bool evenMoney = false;
  if (rules.insurance && upValue == 1) {
    if (player.Insure(natural, shoe.CardsLeft() + hidden)) {
      evenMoney = natural;
      insured = !natural;
    }
  }
  // Settled once the dealer's second card is known.
  auto insurance = [&] { return insured ? (dealerNatural ? 2 * insuranceStake : -insuranceStake) : 0; };
  const Tenths insuranceStaked = insured ? insuranceStake : 0;

  if (dealerNatural) {
    // The dealer looks under the Ace or ten and the round ends at once.
    shoe.Show(hole);
    const Tenths hand = evenMoney ? stake : natural ? 0 : -stake;
    return {hand + insurance(), stake + insuranceStaked, 1};
  }
  if (evenMoney || (natural && rules.holeCardPeek)) {
    // The dealer's cards decide nothing more; a hole card is still turned over.
    if (rules.holeCardPeek) shoe.Show(hole);
    return {evenMoney ? stake : stake * rules.blackjackNum / rules.blackjackDen, stake, 1};
  }

  // The hands once played: the total (0 for a bust), the bet, and whether it was surrendered.
  int finishedTotal[kMaxHandsPerSeat];
  std::int32_t finishedBet[kMaxHandsPerSeat];
  int finished = 0;
  bool surrendered = false;
  int hands = 1;

  if (!natural) {
    // The hand in play.
    int hard = v1 + v2;
    bool ace = v1 == 1 || v2 == 1;
    int cards = 2;
    int firstValue = v1;
    int lastValue = v2;
    std::int32_t handBet = bet;
    bool fromSplit = false;
    bool splitAces = false;
    int waiting = 0;  // split hands holding their first card, each of value firstValue
    const bool acesMayResplit = rules.resplitAces;
    while (true) {
      bool open = SoftTotal(hard, ace) < 21;
      if (splitAces && !rules.hitSplitAces &&
          !(acesMayResplit && lastValue == 1 && hands < rules.maxHands)) {
        open = false;  // a split Ace takes one card and stands
      }
      while (open) {
        const int total = SoftTotal(hard, ace);
        const bool pair = cards == 2 && firstValue == lastValue;
        ActionSet allowed;
        if (cards == 2) {
          allowed = oneSeatRules.TwoCards(fromSplit, splitAces, total != hard, hard);
          if (pair && hands < rules.maxHands && (firstValue != 1 || !splitAces || rules.resplitAces)) {
            allowed.Add(Action::Split);
          }
        } else {
          allowed.Add(Action::Stand);
          allowed.Add(Action::Hit);  // a split Ace that may not draw has only two cards
        }
        const OneSeatHand view{.hard = hard, .total = total, .cards = cards, .pairValue = pair ? firstValue : 0};
        const Action action = player.Play(view, up, allowed, shoe.CardsLeft() + hidden);
        if (!allowed.Has(action)) [[unlikely]] {
          internal::ThrowOneSeatNotAllowed(action);
        }
        if (action == Action::Stand) break;
        if (action == Action::Surrender) {
          surrendered = true;
          break;
        }
        if (action == Action::Split) {
          ++waiting;
          ++hands;
          fromSplit = true;
          splitAces = firstValue == 1;
          hard = firstValue;
          ace = splitAces;
          cards = 1;
        } else if (action == Action::Double) {
          handBet *= 2;
        }
        const CardCode card = shoe.Deal();
        shoe.Show(card);
        lastValue = CardValue(card);
        hard += lastValue;
        ace = ace || lastValue == 1;
        ++cards;
        if (action == Action::Double) break;
        if (action == Action::Split) {
          open = SoftTotal(hard, ace) < 21;
          if (splitAces && !rules.hitSplitAces && !(acesMayResplit && lastValue == 1 && hands < rules.maxHands)) {
            open = false;
          }
        } else {
          open = SoftTotal(hard, ace) < 21;
        }
      }
      finishedTotal[finished] = hard > 21 ? 0 : SoftTotal(hard, ace);
      finishedBet[finished] = handBet;
      ++finished;
      if (waiting == 0) break;
      // The next split hand takes its second card.
      --waiting;
      hard = firstValue;
      ace = firstValue == 1;
      handBet = bet;
      const CardCode card = shoe.Deal();
      shoe.Show(card);
      lastValue = CardValue(card);
      hard += lastValue;
      ace = ace || lastValue == 1;
      cards = 2;
    }
  }

  // What the dealer's cards still decide: a hand standing, or with no hole card a blackjack or
  // a surrender (a dealer's blackjack takes a surrender in full), or an insurance stake.
  bool anyLive = false;
  if (!surrendered) {
    for (int h = 0; h < finished; ++h) anyLive = anyLive || finishedTotal[h] != 0;
  }
  if (rules.holeCardPeek) {
    shoe.Show(hole);
  } else if (anyLive || natural || surrendered || insured) {
    const CardCode card = shoe.Deal();
    shoe.Show(card);
    const int v = CardValue(card);
    dealerHard += v;
    dealerAce = dealerAce || v == 1;
    dealerNatural = SoftTotal(dealerHard, dealerAce) == 21;
  }
  // A busted dealer counts 0 and a dealer's blackjack 22, below and above every hand that
  // stands; with no hand left standing the dealer's total decides nothing.
  int dealerTotal = dealerNatural ? 22 : 0;
  if (anyLive && !dealerNatural) {
    dealerTotal = oneSeatRules.DealerEnd(dealerHard, dealerAce);
    while (dealerTotal < 0) {
      const CardCode card = shoe.Deal();
      shoe.Show(card);
      const int v = CardValue(card);
      dealerHard += v;
      dealerAce = dealerAce || v == 1;
      dealerTotal = oneSeatRules.DealerEnd(dealerHard, dealerAce);
    }
  }

  Tenths result = insurance();
  Tenths staked = insuranceStaked;
  if (natural) {
    result += dealerNatural ? 0 : stake * rules.blackjackNum / rules.blackjackDen;
    staked += stake;
  } else if (surrendered) {
    result += dealerNatural && !rules.holeCardPeek ? -stake : -stake / 2;
    staked += stake;
  } else {
    // A busted hand counts 0 and loses even to a busted dealer. Each hand is won, pushed or
    // lost by the sign of the difference, with no branch on the cards.
    for (int h = 0; h < finished; ++h) {
      const Tenths handStake = UnitsToTenths(finishedBet[h]);
      const int total = finishedTotal[h];
      staked += handStake;
      const int lost = static_cast<int>(total == 0) | static_cast<int>(total < dealerTotal);
      const int won = static_cast<int>(total != 0) & static_cast<int>(total > dealerTotal);
      result += handStake * (won - lost);
    }
  }
  return {result, staked, hands};
}

}  // namespace vorpeth::table
