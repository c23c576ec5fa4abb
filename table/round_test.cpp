/*
 * Plays whole rounds through the public calls of `Round` and compares the outcomes, in tenths of a
 * unit, with totals worked out by hand. The short tests stack the shoe, so every card that matters
 * is known and the answers can be traced from the list. Two long tests use seeded random choices
 * instead: one keeps a ledger of events and checks that money and cards balance, the other drives
 * `Round` and `PlayOneSeat` from equal shoes and stops at the first difference. In both, shuffling
 * is left to the test, which does it between rounds once the cut card is out.
 */
#include "table/round.h"

#include "table/one_seat_round.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "table/testing/cards.h"

namespace vorpeth::table {
namespace {

using testing::C;
using testing::Cards;

// One table with a stacked shoe: the cards are dealt in the order given (seat cards, the
// dealer's up card, the second seat cards, the hole card, then every draw in turn).
struct Stacked {
  // The round keeps pointers to `rules` and `shoe`, so a `Stacked` must stay where it was built:
  // the round inside a copy would still point into the first one.
  explicit Stacked(PlayRules r = {}) : rules(r) {}
  // Stacking has to come before `round.Deal`, which draws at once. With one seat the list reads
  // seat, up card, seat, hole card, then draws; with two seats it reads both seats, up card, both
  // seats, hole card.
  void Deal(std::initializer_list<std::string_view> cards, std::vector<std::int32_t> bets = {1}) {
    const auto codes = Cards(cards);
    shoe.StackNext(codes);
    round.Deal(bets);
  }
  std::vector<std::string> HandCards(int seat, int hand) const {
    std::vector<std::string> names;
    for (const auto code : round.HandAt(seat, hand).Cards()) {
      // A code is suit times 13 plus rank, with rank 0 a two and 12 an Ace: 19 gives rank 6 and
      // suit 1, "8d". The rank is made a string first because a char added to a literal would move
      // a pointer instead of joining text.
      names.push_back(std::string(1, "23456789TJQKA"[code % 13]) + "cdhs"[code / 13]);
    }
    return names;
  }
  PlayRules rules;
  TableShoe shoe{8, 0.75, 1};
  Round round{rules, shoe};
};

using V = std::vector<std::string>;

// The dealer's 6 and ten make 16 and the 4c brings 20. The player's eights end as 21 doubled, 20
// and 15, so one deal covers a win, a push and a loss.
TEST(Round, SplitAndResplitEightsThenDoubleAfterSplit) {
  Stacked t;
  t.Deal({"8c", "6h", "8d", "Ts", "8s", "3c", "Tc", "2d", "Kd", "7c", "4c"});
  ASSERT_EQ(t.round.Next(), Step::Play);
  EXPECT_TRUE(t.round.Allowed().Has(Action::Split));
  t.round.Act(Action::Split);
  EXPECT_EQ(t.HandCards(0, 0), (V{"8c", "8s"}));  // another pair: may split again
  EXPECT_TRUE(t.round.Allowed().Has(Action::Split));
  // The hand holds two cards, yet surrender is gone, because it belongs only to a hand that was
  // not split.
  EXPECT_FALSE(t.round.Allowed().Has(Action::Surrender));
  t.round.Act(Action::Split);
  EXPECT_EQ(t.HandCards(0, 0), (V{"8c", "3c"}));
  t.round.Act(Action::Double);  // 11 after a split
  EXPECT_EQ(t.round.CurrentHand(), 1);
  t.round.Act(Action::Hit);
  // This stand ends the second hand at 8 + 2 + 10 = 20; the next one ends the third hand at 8 + 7
  // = 15.
  t.round.Act(Action::Stand);
  t.round.Act(Action::Stand);
  ASSERT_EQ(t.round.Next(), Step::Finished);
  EXPECT_EQ(t.round.SeatAt(0).hands, 3);
  EXPECT_EQ(t.HandCards(0, 0), (V{"8c", "3c", "Tc"}));
  // A new hand goes in right after the one that split, so the second split moves the 8d from hand
  // 1 to hand 2 and puts the 8s in its place.
  EXPECT_EQ(t.HandCards(0, 1), (V{"8s", "2d", "Kd"}));
  EXPECT_EQ(t.HandCards(0, 2), (V{"8d", "7c"}));
  EXPECT_EQ(t.round.Dealer().Total(), 20);
  EXPECT_EQ(t.round.HandAt(0, 0).Result(), 20);   // 21 doubled beats 20
  EXPECT_EQ(t.round.HandAt(0, 1).Result(), 0);    // 20 pushes
  EXPECT_EQ(t.round.HandAt(0, 2).Result(), -10);  // 15 loses
  EXPECT_EQ(t.round.SeatAt(0).result, 10);
  // Three hands of one unit and one more unit for the double make four units, or 40 tenths.
  EXPECT_EQ(t.round.Staked(), 40);
}

TEST(Round, SplitsStopAtTheRulesHandLimitAndDoublesAfterSplitsFollowTheRule) {
  PlayRules rules;
  rules.maxHands = 2;
  rules.doubleAfterSplit = false;
  Stacked t(rules);
  // The split leaves 8c and 8s in the first hand, a pair that only the limit of two hands keeps
  // from splitting again.
  t.Deal({"8c", "6h", "8d", "Ts", "8s"});
  t.round.Act(Action::Split);
  EXPECT_EQ(t.HandCards(0, 0), (V{"8c", "8s"}));
  EXPECT_FALSE(t.round.Allowed().Has(Action::Split));
  EXPECT_FALSE(t.round.Allowed().Has(Action::Double));
  EXPECT_THROW(t.round.Act(Action::Double), std::invalid_argument);
}

// The first Ace draws a king for 21 and the second an Ace for 12, while the dealer goes from 14 to
// 17. The win pays 10 tenths where a blackjack would have paid 15.
TEST(Round, SplitAcesTakeOneCardEachAndTwentyOnePaysEven) {
  Stacked t;
  t.Deal({"Ac", "5h", "Ad", "9s", "Kc", "Ah", "3c"});
  t.round.Act(Action::Split);
  // No choice is left: each Ace took one card, and a second pair of Aces may not split again.
  ASSERT_EQ(t.round.Next(), Step::Finished);
  EXPECT_EQ(t.HandCards(0, 0), (V{"Ac", "Kc"}));
  EXPECT_EQ(t.HandCards(0, 1), (V{"Ad", "Ah"}));
  EXPECT_FALSE(t.round.HandAt(0, 0).Natural());
  EXPECT_EQ(t.round.Dealer().Total(), 17);
  EXPECT_EQ(t.round.HandAt(0, 0).Result(), 10);  // 21 after a split is not a blackjack
  EXPECT_EQ(t.round.HandAt(0, 1).Result(), -10);
}

// The hands end at 21, soft 18 and 13 against the dealer's 5 + 9 + 3 = 17: two wins and a loss.
TEST(Round, ResplitAcesWhenTheRulesAllowButNeverHitThem) {
  PlayRules rules;
  rules.resplitAces = true;
  Stacked t(rules);
  t.Deal({"Ac", "5h", "Ad", "9s", "Kc", "Ah", "7c", "2c", "3d"});
  t.round.Act(Action::Split);
  ASSERT_EQ(t.round.Next(), Step::Play);
  // The first Ace has its one card and offers no choice, so the round passes over it and waits on
  // the second, which drew another Ace.
  EXPECT_EQ(t.round.CurrentHand(), 1);
  ActionSet onlyStandOrSplit;
  onlyStandOrSplit.Add(Action::Stand);
  onlyStandOrSplit.Add(Action::Split);
  // Comparing the whole set, not single actions, also proves that hitting and doubling are absent.
  EXPECT_EQ(t.round.Allowed(), onlyStandOrSplit);
  t.round.Act(Action::Split);
  ASSERT_EQ(t.round.Next(), Step::Finished);
  EXPECT_EQ(t.HandCards(0, 1), (V{"Ad", "7c"}));
  EXPECT_EQ(t.HandCards(0, 2), (V{"Ah", "2c"}));
  EXPECT_EQ(t.round.SeatAt(0).result, 10 + 10 - 10);
}

// The hands double from 11 to 21 and from 10 to 13. The dealer draws a king on 16 and busts, so
// even the 13 wins, and each hand brings two units.
TEST(Round, DoubleAfterSplitOnBothHands) {
  Stacked t;
  t.Deal({"2c", "6h", "2d", "Ts", "9c", "Td", "8c", "3c", "Ks"});
  t.round.Act(Action::Split);
  t.round.Act(Action::Double);
  t.round.Act(Action::Double);
  ASSERT_EQ(t.round.Next(), Step::Finished);
  EXPECT_TRUE(t.round.Dealer().Busted());
  EXPECT_EQ(t.round.SeatAt(0).result, 40);
}

TEST(Round, LateSurrenderLosesHalfAndOnlyOnTheFirstTwoCards) {
  Stacked t;
  // A bet of two units makes the lost half one whole unit, 10 tenths.
  t.Deal({"Tc", "9h", "6d", "8s"}, {2});
  EXPECT_TRUE(t.round.Allowed().Has(Action::Surrender));
  t.round.Act(Action::Surrender);
  ASSERT_EQ(t.round.Next(), Step::Finished);
  EXPECT_EQ(t.round.SeatAt(0).result, -10);
  EXPECT_EQ(t.round.Dealer().Size(), 2);  // nothing left to play against

  Stacked hit;
  // Ten, four and two make 16, so the hand is still in play after the hit and surrender is missing
  // because of the third card, not because the hand is over.
  hit.Deal({"Tc", "9h", "4d", "8s", "2c"});
  hit.round.Act(Action::Hit);
  EXPECT_FALSE(hit.round.Allowed().Has(Action::Surrender));

  PlayRules none;
  none.surrender = Surrender::None;
  Stacked noSurrender(none);
  noSurrender.Deal({"Tc", "9h", "6d", "8s"});
  EXPECT_FALSE(noSurrender.round.Allowed().Has(Action::Surrender));
}

TEST(Round, EvenMoneyAndInsuranceAgainstADealerBlackjack) {
  Stacked t;
  // Seat 0 gets an Ace and a king, seat 1 a ten and a queen. The dealer shows an Ace over a jack,
  // so both seats are asked about insurance before anyone learns of the blackjack.
  t.Deal({"As", "Tc", "Ah", "Kd", "Qc", "Js"}, {1, 1});
  ASSERT_EQ(t.round.Next(), Step::Insurance);
  EXPECT_EQ(t.round.CurrentSeat(), 0);
  EXPECT_TRUE(t.round.OffersEvenMoney());
  EXPECT_FALSE(t.round.HoleCardShown());
  t.round.Insure(true);
  EXPECT_EQ(t.round.CurrentSeat(), 1);
  EXPECT_FALSE(t.round.OffersEvenMoney());
  t.round.Insure(true);
  ASSERT_EQ(t.round.Next(), Step::Finished);
  EXPECT_TRUE(t.round.DealerBlackjack());
  EXPECT_TRUE(t.round.HoleCardShown());
  EXPECT_EQ(t.round.SeatAt(0).insurance, InsuranceAnswer::EvenMoney);
  EXPECT_EQ(t.round.SeatAt(0).result, 10);          // even money, whatever the hole card
  EXPECT_EQ(t.round.HandAt(1, 0).Result(), -10);
  EXPECT_EQ(t.round.SeatAt(1).insuranceResult, 10);  // half a unit at 2:1
  // The 10 tenths won on the insurance cancel the 10 lost on the hand.
  EXPECT_EQ(t.round.SeatAt(1).result, 0);
}

TEST(Round, DeclinedEvenMoneyPaysThreeToTwoAndLostInsuranceCostsHalf) {
  Stacked t;
  // The same deal with a seven in the hole gives the dealer a soft 18. Seat 0 keeps its full
  // blackjack payment, and seat 1 wins 10 with its 20 but loses the 5 staked on insurance.
  t.Deal({"As", "Tc", "Ah", "Kd", "Qc", "7s"}, {1, 1});
  t.round.Insure(false);
  t.round.Insure(true);
  ASSERT_EQ(t.round.Next(), Step::Play);
  EXPECT_EQ(t.round.CurrentSeat(), 1);  // the blackjack has nothing to play
  t.round.Act(Action::Stand);
  EXPECT_EQ(t.round.Dealer().Total(), 18);
  EXPECT_EQ(t.round.SeatAt(0).result, 15);
  EXPECT_EQ(t.round.SeatAt(1).insuranceResult, -5);
  EXPECT_EQ(t.round.SeatAt(1).result, 5);
}

TEST(Round, DealerBlackjackUnderPeekTakesOnlyTheFirstBet) {
  Stacked t;
  // The up card is a ten, so no insurance question comes first: the peek finds the Ace and the
  // round ends inside `Deal`.
  t.Deal({"6c", "Td", "5d", "Ah"});
  ASSERT_EQ(t.round.Next(), Step::Finished);  // no chance to double the 11
  EXPECT_TRUE(t.round.DealerBlackjack());
  EXPECT_EQ(t.round.SeatAt(0).result, -10);
}

TEST(Round, DealerBlackjackWithNoHoleCardTakesDoublesAndSplits) {
  PlayRules rules;
  rules.holeCardPeek = false;
  Stacked t(rules);
  // With no hole card the fourth card is already the first draw after the split. The hands become
  // 8 + 2 + 10 = 20 doubled and 8 + 9 = 17, and the dealer's second card, drawn last, is the Ace
  // that beats both.
  t.Deal({"8c", "Td", "8d", "2s", "Ks", "9s", "Ac"});
  ASSERT_EQ(t.round.Next(), Step::Play);
  EXPECT_EQ(t.round.Dealer().Size(), 1);
  t.round.Act(Action::Split);
  t.round.Act(Action::Double);
  t.round.Act(Action::Stand);
  ASSERT_EQ(t.round.Next(), Step::Finished);
  EXPECT_TRUE(t.round.DealerBlackjack());
  EXPECT_EQ(t.round.HandAt(0, 0).Result(), -20);
  EXPECT_EQ(t.round.HandAt(0, 1).Result(), -10);
  EXPECT_EQ(t.round.SeatAt(0).result, -30);

  Stacked surrendered(rules);
  surrendered.Deal({"Tc", "Td", "6d", "Ac"});
  surrendered.round.Act(Action::Surrender);
  EXPECT_TRUE(surrendered.round.DealerBlackjack());
  // A surrender that held would cost 5 tenths. The dealer's blackjack, found only afterwards,
  // takes the whole bet.
  EXPECT_EQ(surrendered.round.SeatAt(0).result, -10);
}

TEST(Round, SoftSeventeenStandsUnderS17AndHitsUnderH17) {
  for (const bool h17 : {false, true}) {
    PlayRules rules;
    rules.dealerHitsSoft17 = h17;
    Stacked t(rules);
    // The dealer holds 6 and Ace, a soft 17, against 18. Standing loses to the 18; hitting draws
    // the four for 21 and beats it.
    t.Deal({"Tc", "6h", "8d", "As", "4c"});
    t.round.Act(Action::Stand);
    EXPECT_EQ(t.round.Dealer().Total(), h17 ? 21 : 17) << "H17 " << h17;
    EXPECT_EQ(t.round.SeatAt(0).result, h17 ? -10 : 10) << "H17 " << h17;
  }
}

TEST(Round, EqualTotalsPush) {
  Stacked t;
  t.Deal({"Tc", "Th", "Qd", "Ks"});
  t.round.Act(Action::Stand);
  EXPECT_EQ(t.round.SeatAt(0).result, 0);
}

TEST(Round, BlackjackPaysThreeToTwoOrSixToFive) {
  // Five units pay 7.5 units at 3:2 and 6 units at 6:5, both exact in tenths.
  for (const auto& [num, den, paid] : {std::tuple{3, 2, 75}, std::tuple{6, 5, 60}}) {
    PlayRules rules;
    rules.blackjackNum = num;
    rules.blackjackDen = den;
    Stacked t(rules);
    t.Deal({"As", "9h", "Kd", "7s"}, {5});
    ASSERT_EQ(t.round.Next(), Step::Finished);
    EXPECT_EQ(t.round.SeatAt(0).result, paid) << num << ":" << den;
  }
}

TEST(Round, TheCutCardComingOutMidRoundLetsTheRoundFinish) {
  PlayRules rules;
  rules.decks = 1;
  TableShoe shoe(1, 0.5, 7);
  const auto round1 = Cards({"Tc", "6h", "5d", "Ts", "3c", "9c"});
  std::vector<CardCode> order;  // 24 other cards dealt in earlier rounds, then this round's
  // One deck has each card once, so the 24 filler cards must skip the six this round needs.
  for (CardCode c = 0; order.size() < 24; ++c) {
    if (std::find(round1.begin(), round1.end(), c) == round1.end()) order.push_back(c);
  }
  order.insert(order.end(), round1.begin(), round1.end());
  shoe.StackNext(order);
  while (shoe.CardsDealt() < 24) shoe.Deal();
  Round round(rules, shoe);
  round.Deal(std::vector<std::int32_t>{1});
  // Half of 52 puts the cut after 26 cards. With 24 gone, the first card and the up card reach 26,
  // and the second card is the 27th.
  EXPECT_TRUE(shoe.CutCardOut());  // the player's second card passed the cut card
  round.Act(Action::Hit);
  round.Act(Action::Stand);
  ASSERT_EQ(round.Next(), Step::Finished);
  EXPECT_EQ(round.Dealer().Total(), 25);
  EXPECT_EQ(round.SeatAt(0).result, 10);
  // The 24 earlier cards and the six of this round, the hit and the dealer's draw among them:
  // nothing was shuffled in between.
  EXPECT_EQ(shoe.CardsDealt(), 30);
}

TEST(Round, AShoeThatRunsDryMidRoundDealsOnFromTheDiscards) {
  PlayRules rules;
  rules.decks = 1;
  TableShoe shoe(1, 0.9, 3);
  while (shoe.CardsLeft() > 2) shoe.Deal();  // earlier rounds took all but two cards
  Round round(rules, shoe);
  // Three seats need six cards before the hole card, and two are left, so the shoe runs out during
  // the first deal.
  round.Deal(std::vector<std::int32_t>{1, 1, 1});
  // The cards are not stacked here, so the loop must cope with whatever questions they raise.
  while (round.Next() != Step::Finished) {
    if (round.Next() == Step::Insurance) {
      round.Insure(false);
    } else {
      round.Act(Action::Stand);
    }
  }
  std::map<int, int> seen;
  for (int s = 0; s < 3; ++s) {
    // The answers are only to decline and to stand, so no seat splits and hand 0 has all its
    // cards.
    for (const auto card : round.HandAt(s, 0).Cards()) ++seen[card];
  }
  for (const auto card : round.Dealer().Cards()) ++seen[card];
  for (const auto& [card, times] : seen) EXPECT_EQ(times, 1) << "card " << card;
  // Every card not on the table is back in the shoe, which shows that the cards in play stayed out
  // of the refill.
  EXPECT_EQ(shoe.CardsLeft(), 52 - static_cast<int>(seen.size()));
  // The refill must leave the cut card out, or the table would not know to shuffle after this
  // round.
  EXPECT_TRUE(shoe.CutCardOut());
}

TEST(Round, RejectsBadBetsAndActionsOutOfTurn) {
  Stacked t;
  EXPECT_THROW(t.round.Deal(std::vector<std::int32_t>{0, 0}), std::invalid_argument);
  EXPECT_THROW(t.round.Deal(std::vector<std::int32_t>{-1}), std::invalid_argument);
  EXPECT_THROW(t.round.Deal(std::vector<std::int32_t>(8, 1)), std::invalid_argument);
  // The same round must still deal properly after three refused sets of bets.
  t.Deal({"Tc", "Th", "Qd", "Ks"});
  EXPECT_THROW(t.round.Insure(true), std::invalid_argument);
  t.round.Act(Action::Stand);
  EXPECT_THROW(t.round.Act(Action::Hit), std::invalid_argument);
}

}  // namespace
}  // namespace vorpeth::table

namespace vorpeth::table {
namespace {

// Watches a long run: every card shown, every amount settled.
struct Ledger : RoundListener {
  // A hole card is tallied when it is turned over, not when it is dealt face down, which keeps
  // this count equal to the shoe's running count and avoids counting the card twice.
  void OnEvent(const RoundEvent& e) override {
    switch (e.kind) {
      case RoundEvent::Kind::Card:
      case RoundEvent::Kind::HoleShown:
        ++shownThisShoe[static_cast<std::size_t>(e.card)];
        countSeen += hiLo[static_cast<std::size_t>(e.card)];
        break;
      case RoundEvent::Kind::HoleCard:
        ++holeCards;
        break;
      case RoundEvent::Kind::Settled:
      case RoundEvent::Kind::InsuranceSettled:
        settled += e.amount;
        break;
      default:
        break;
    }
  }
  // These must be the tags the shoe counts with, since the test compares `countSeen` with the
  // shoe's own running count and never sets other tags.
  CountTags hiLo = HiLoTags();
  std::array<int, kCardsPerDeck> shownThisShoe{};
  int holeCards = 0;
  int countSeen = 0;
  // Runs on through all shuffles and rounds; the test takes the difference across a round.
  Tenths settled = 0;
};

TEST(Round, ALongRandomRunLosesNoMoneyAndNoCard) {
  struct Variant {
    int decks;
    bool peek, h17, rsa, hsa;
    int maxHands, seats;
    double penetration;
  };
  // The single deck with seven seats is cut so late that a round can outlast the shoe, which
  // brings the refill branch below into use.
  const Variant variants[] = {{8, true, false, false, false, 4, 7, 0.9},
                              {1, false, true, true, true, 3, 7, 0.9},
                              {2, true, true, true, false, 2, 3, 0.5}};
  for (const Variant& v : variants) {
    PlayRules rules;
    rules.decks = v.decks;
    rules.holeCardPeek = v.peek;
    rules.dealerHitsSoft17 = v.h17;
    rules.resplitAces = v.rsa;
    rules.hitSplitAces = v.hsa;
    rules.maxHands = v.maxHands;
    TableShoe shoe(v.decks, v.penetration, 2024);
    Ledger ledger;
    Round round(rules, shoe, &ledger);
    Xoshiro256 choices(99);
    Tenths bankroll = 0;
    // The last value of `Refills` dealt with, so that only a new refill makes the test skip the
    // whole-shoe check.
    std::int64_t refills = 0;
    int shoesChecked = 0;
    for (int r = 0; r < 20000; ++r) {
      if (shoe.CutCardOut() && shoe.Refills() != refills) {
        // The discards came back into play: those cards were dealt twice in this shoe, by design.
        refills = shoe.Refills();
        shoe.Shuffle();
        ledger.shownThisShoe = {};
        ledger.countSeen = 0;
      } else if (shoe.CutCardOut()) {
        // Every card the shoe dealt since the shuffle was shown once (a hole card when turned
        // over), and with the cards left the shoe is whole: no card twice, none lost.
        std::array<int, kCardsPerDeck> all = ledger.shownThisShoe;
        // Adds the cards still undealt to those shown. In an eight-deck shoe, a code shown five
        // times must be left three times.
        for (int i = shoe.CardsDealt(); i < shoe.Size(); ++i) ++all[shoe.Order()[static_cast<std::size_t>(i)]];
        for (int code = 0; code < kCardsPerDeck; ++code) {
          ASSERT_EQ(all[static_cast<std::size_t>(code)], v.decks) << "card " << code << " round " << r;
        }
        // Both counts must be compared before the shuffle starts them again.
        ASSERT_EQ(ledger.countSeen, shoe.RunningCount());
        ++shoesChecked;
        shoe.Shuffle();
        ledger.shownThisShoe = {};
        ledger.countSeen = 0;
      }
      std::vector<std::int32_t> bets(static_cast<std::size_t>(v.seats));
      for (auto& b : bets) b = static_cast<std::int32_t>(choices.Below(4));  // 0 sits out
      // Seat 0 always bets, because `Deal` refuses a table where everyone sits out.
      bets[0] = 1 + static_cast<std::int32_t>(choices.Below(9));
      const Tenths before = ledger.settled;
      round.Deal(bets);
      while (round.Next() != Step::Finished) {
        if (round.Next() == Step::Insurance) {
          round.Insure(choices.Below(2) == 1);
          continue;
        }
        const ActionSet allowed = round.Allowed();
        Action a;
        // Draws again until the action is allowed, which ends only because a waiting hand has at
        // least one allowed action.
        do {
          a = static_cast<Action>(choices.Below(kActions));
        } while (!allowed.Has(a));
        round.Act(a);
      }
      Tenths seats = 0;
      for (int s = 0; s < v.seats; ++s) {
        Tenths hands = 0;
        const Seat& seat = round.SeatAt(s);
        for (int h = 0; h < seat.hands; ++h) hands += round.HandAt(s, h).Result();
        ASSERT_EQ(seat.result, hands + seat.insuranceResult) << "round " << r << " seat " << s;
        seats += seat.result;
      }
      ASSERT_EQ(seats, round.TableResult());
      // The amounts announced must add up to the result, so a settlement event left out or sent
      // twice shows here even when the seats' own sums agree.
      ASSERT_EQ(ledger.settled - before, round.TableResult()) << "round " << r;
      // Under peek a finished round must have turned the hole card over, unless the dealer has
      // nothing but the up card.
      ASSERT_TRUE(round.HoleCardShown() || !v.peek || round.Dealer().Size() == 1);
      bankroll += round.TableResult();
    }
    EXPECT_EQ(bankroll, ledger.settled);
    // Guards against a run that passes only because the whole-shoe check was hardly ever reached.
    EXPECT_GT(shoesChecked, 100) << v.decks << " decks";
  }
}

}  // namespace
}  // namespace vorpeth::table

namespace vorpeth::table {
namespace {

// Plays the window's round in step with the simulator's one-seat round: at every question the
// one-seat round asks, the window's round must wait on the same question about the same hand,
// and one answer, drawn at random, goes to both.
struct InStep {
  Round& full;
  Xoshiro256& choices;
  std::string fault;  // the first difference seen

  // Keeps only the first difference, since later ones may merely follow from it.
  void Check(bool same, const char* what) {
    if (!same && fault.empty()) fault = what;
  }
  bool Insure(bool evenMoney, int unseen) {
    Check(full.Next() == Step::Insurance, "insurance offered");
    Check(full.OffersEvenMoney() == evenMoney, "even money offered");
    Check(full.UnseenCards() == unseen, "unseen cards at insurance");
    const bool take = choices.Below(2) == 1;
    // Answering moves the full round on, so all checks come before this. The test on the step
    // keeps a round that is out of step from throwing before the fault is reported.
    if (full.Next() == Step::Insurance) full.Insure(take);
    return take;
  }
  Action Play(const OneSeatHand& hand, CardCode up, ActionSet allowed, int unseen) {
    Check(full.Next() == Step::Play, "a play asked");
    Check(full.Allowed() == allowed, "the actions allowed");
    if (full.Next() == Step::Play) {
      const Hand& h = full.ActiveHand();
      // `pairValue` is 0 for no pair, which no card value can be: two Aces give 1, a king and a
      // queen give 10.
      Check(h.Total() == hand.total && h.HardTotal() == hand.hard && h.Size() == hand.cards &&
                (h.Pair() ? CardValue(h.Card(0)) : 0) == hand.pairValue,
            "the hand in play");
    }
    Check(full.DealerUpCard() == up, "the up card");
    Check(full.UnseenCards() == unseen, "unseen cards at a play");
    // Splits are taken half the time they are offered, so that resplits come often enough.
    Action a = Action::Split;
    if (!allowed.Has(Action::Split) || choices.Below(2) == 0) {
      do {
        // The draw covers every allowed action, so it may land on Split too.
        a = static_cast<Action>(choices.Below(kActions));
      } while (!allowed.Has(a));
    }
    // `a` was chosen from the one-seat round's set, so it is checked against the full round's own
    // set before `Act`, which would throw.
    if (full.Next() == Step::Play && full.Allowed().Has(a)) full.Act(a);
    return a;
  }
};

TEST(Round, TheSimulatorsOneSeatRoundPlaysTheSameGame) {
  PlayRules noHole;
  noHole.holeCardPeek = false;
  noHole.dealerHitsSoft17 = true;
  noHole.resplitAces = noHole.hitSplitAces = true;
  noHole.blackjackNum = 6;
  noHole.blackjackDen = 5;
  PlayRules narrow;
  narrow.decks = 1;
  narrow.doubleOn = DoubleOn::TenOrEleven;
  narrow.doubleAfterSplit = false;
  narrow.surrender = Surrender::None;
  narrow.maxHands = 2;
  narrow.insurance = false;
  PlayRules acesAgain;  // split Aces take one card each, but may split again
  acesAgain.decks = 2;
  acesAgain.dealerHitsSoft17 = true;
  acesAgain.resplitAces = true;
  acesAgain.doubleOn = DoubleOn::NineToEleven;
  // Keeps the missing hole card, the 6:5 payment and the resplit Aces of `noHole`, and changes
  // only the three rules below.
  PlayRules noHoleNoSurrender = noHole;
  noHoleNoSurrender.surrender = Surrender::None;
  noHoleNoSurrender.hitSplitAces = false;
  noHoleNoSurrender.doubleAfterSplit = false;
  for (const PlayRules& rules : {PlayRules{}, noHole, narrow, acesAgain, noHoleNoSurrender}) {
    // Equal decks, cut and seed give both shoes the same cards, but only while both rounds draw
    // equally many; one extra draw would shift everything after it.
    TableShoe shoeA(rules.decks, 0.8, 77);
    TableShoe shoeB(rules.decks, 0.8, 77);
    Round full(rules, shoeA);
    Xoshiro256 choices(5);
    InStep player{full, choices, {}};
    const OneSeatRules oneSeat(rules);
    int splits = 0;
    for (int r = 0; r < 20000; ++r) {
      if (shoeA.CutCardOut()) shoeA.Shuffle();
      if (shoeB.CutCardOut()) shoeB.Shuffle();
      const std::int32_t bet = 1 + static_cast<std::int32_t>(choices.Below(5));
      // The full round must be dealt first, because `PlayOneSeat` puts its questions to `player`,
      // which expects `full` to be waiting on them already.
      full.Deal(std::span<const std::int32_t>(&bet, 1));
      const OneSeatOutcome one = PlayOneSeat(oneSeat, shoeB, bet, player);
      // Checked before the totals, so that a failure names the question where the rounds parted
      // and not just a different result.
      ASSERT_EQ(player.fault, "") << "round " << r;
      ASSERT_EQ(full.Next(), Step::Finished) << "round " << r;
      ASSERT_EQ(one.result, full.TableResult()) << "round " << r;
      ASSERT_EQ(one.staked, full.Staked()) << "round " << r;
      ASSERT_EQ(one.hands, full.SeatAt(0).hands) << "round " << r;
      // Agreement here and on the running count shows that both rounds drew and showed alike, even
      // after the last question.
      ASSERT_EQ(shoeB.CardsDealt(), shoeA.CardsDealt()) << "round " << r;
      ASSERT_EQ(shoeB.RunningCount(), shoeA.RunningCount()) << "round " << r;
      splits += one.hands == rules.maxHands ? 1 : 0;
    }
    // Without enough rounds at the hand limit, the agreement would say little about splitting.
    EXPECT_GT(splits, 50) << "rounds split to the most hands";
  }
}

TEST(Round, TheOneSeatRoundRefusesAPlayNotAllowed) {
  struct Splits {
    bool Insure(bool, int) { return false; }
    Action Play(const OneSeatHand&, CardCode, ActionSet, int) { return Action::Split; }
  } player;
  PlayRules rules;
  TableShoe shoe(8, 0.75, 1);
  shoe.StackNext(Cards({"Kh", "7c", "5d", "8s"}));  // 15 against a 7: no pair to split
  // The player answers Split to everything, and the one-seat round must refuse it as `Act` does,
  // not play on with a hand that cannot be split.
  EXPECT_THROW(PlayOneSeat(OneSeatRules(rules), shoe, 1, player), std::invalid_argument);
}

}  // namespace
}  // namespace vorpeth::table
