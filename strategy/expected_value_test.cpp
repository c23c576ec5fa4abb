#include "strategy/expected_value.h"

#include <gtest/gtest.h>

#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

namespace vorpeth {
namespace {

// The full shoe of `rules` less the up card and the player's cards.
Composition ShoeAfter(const TableRules& rules, int up, const std::vector<int>& hand) {
  Composition shoe = Composition::FullShoe(rules.decks);
  --shoe.cards[static_cast<std::size_t>(up)];
  for (int v : hand) --shoe.cards[static_cast<std::size_t>(v)];
  return shoe;
}

double Sum(const DealerOutcomes& d) { return std::accumulate(d.p.begin(), d.p.end(), 0.0); }

// Wizard of Odds, Blackjack Appendix 2B, "Dealer Probabilities in Blackjack", table "1 Deck -
// Dealer Stands on Soft 17" (before the dealer peeks; the deck less the up card):
// wizardofodds.com/games/blackjack/appendix/2b/
TEST(DealerOutcomesTest, OneDeckStandOnSoft17MatchesThePublishedTable) {
  struct Row {
    int up;
    std::array<double, kDealerFinals> p;  // 17, 18, 19, 20, 21, blackjack, bust
  };
  const Row rows[] = {
      {kAceIndex, {0.126128, 0.131003, 0.129486, 0.131553, 0.0515646, 0.313726, 0.11654}},
      {1, {0.138976, 0.131762, 0.131815, 0.123948, 0.120526, 0, 0.352973}},
      {4, {0.119687, 0.123483, 0.116909, 0.104694, 0.106321, 0, 0.428905}},
      {5, {0.166948, 0.106454, 0.107192, 0.100705, 0.0978785, 0, 0.420823}},
      {6, {0.372345, 0.138583, 0.0773344, 0.0788967, 0.072987, 0, 0.259854}},
      {7, {0.130857, 0.362989, 0.129445, 0.0682898, 0.0697914, 0, 0.238627}},
  };
  TableRules rules;
  rules.decks = 1;
  rules.dealerPeeks = false;  // the table is from before the peek
  for (const Row& row : rows) {
    const DealerOutcomes d = DealerProbabilities(rules, row.up, ShoeAfter(rules, row.up, {}));
    for (int f = 0; f < kDealerFinals; ++f) {
      EXPECT_NEAR(d.p[static_cast<std::size_t>(f)], row.p[static_cast<std::size_t>(f)], 1.5e-6)
          << "up " << ValueName(row.up) << ", final " << f;
    }
  }
}

TEST(DealerOutcomesTest, ThePeekLeavesTheOddsGivenNoBlackjack) {
  for (int decks : {1, 6}) {
    for (int up : {kAceIndex, kTenIndex}) {
      TableRules peek;
      peek.decks = decks;
      TableRules noHole = peek;
      noHole.dealerPeeks = false;
      const Composition shoe = ShoeAfter(peek, up, {});
      const DealerOutcomes before = DealerProbabilities(noHole, up, shoe);
      const DealerOutcomes after = DealerProbabilities(peek, up, shoe);
      EXPECT_GT(before[DealerFinal::Blackjack], 0.07);
      EXPECT_EQ(after[DealerFinal::Blackjack], 0);
      EXPECT_NEAR(Sum(after), 1, 1e-12);
      for (int f = 0; f < kDealerFinals; ++f) {
        if (f == static_cast<int>(DealerFinal::Blackjack)) continue;
        EXPECT_NEAR(after.p[static_cast<std::size_t>(f)],
                    before.p[static_cast<std::size_t>(f)] / (1 - before[DealerFinal::Blackjack]), 1e-12)
            << decks << " decks, up " << ValueName(up) << ", final " << f;
      }
    }
  }
}

TEST(DealerOutcomesTest, HittingSoft17MovesItsOddsToTheOtherTotals) {
  TableRules s17;
  TableRules h17;
  h17.hitsSoft17 = true;
  const Composition shoe = ShoeAfter(s17, 5, {});
  const DealerOutcomes stands = DealerProbabilities(s17, 5, shoe);
  const DealerOutcomes hits = DealerProbabilities(h17, 5, shoe);
  EXPECT_LT(hits[DealerFinal::T17], stands[DealerFinal::T17]);
  EXPECT_GT(hits[DealerFinal::Bust], stands[DealerFinal::Bust]);
  EXPECT_NEAR(Sum(hits), 1, 1e-12);
}

TEST(DealerOutcomesTest, AShoeThatRunsOutGoesOnFromAFreshOne) {
  TableRules rules;
  rules.decks = 1;
  Composition shoe;
  shoe.cards[1] = 2;  // two Twos: the dealer's 2,2,2 needs more cards than there are
  const DealerOutcomes d = DealerProbabilities(rules, 1, shoe);
  EXPECT_NEAR(Sum(d), 1, 1e-12);
  EXPECT_GT(d[DealerFinal::Bust], 0);
}

struct PublishedHand {
  const char* source;
  TableRules rules;
  int up;
  std::vector<int> hand;
  double stand, hit, doubled;
};

TableRules Rules(int decks, bool h17, bool peek) {
  TableRules r;
  r.decks = decks;
  r.hitsSoft17 = h17;
  r.dealerPeeks = peek;
  r.surrender = SurrenderRule::None;
  return r;
}

// Wizard of Odds, Blackjack Appendix 9, expected returns of each initial hand, worked out exactly
// for the hand's composition: "6 Decks, Dealer Hits on Soft 17, no hole card"
// (wizardofodds.com/games/blackjack/appendix/9/euro-6dh17r4/), "1 Deck, Dealer Stands on Soft 17"
// (.../appendix/9/1ds17r4/, its table given no dealer blackjack) and "5 Decks, Dealer Stands on
// Soft 17" (.../appendix/9/5ds17r4/).
TEST(HandValueTest, ExactValuesMatchThePublishedReturnsOfEachHand) {
  const PublishedHand hands[] = {
      {"6D H17 no hole card, A vs 2,A", Rules(6, true, false), kAceIndex, {1, kAceIndex},
       -0.722356, -0.379910, -1.024099},
      {"6D H17 no hole card, A vs 6,5", Rules(6, true, false), kAceIndex, {5, 4},
       -0.720879, -0.235772, -0.535879},
      {"6D H17 no hole card, A vs 7,A", Rules(6, true, false), kAceIndex, {6, kAceIndex},
       -0.466029, -0.421285, -0.909374},
      {"1D S17, A vs 2,A", Rules(1, false, true), kAceIndex, {1, kAceIndex},
       -0.661732, -0.067808, -0.593281},
      {"1D S17, A vs 6,5", Rules(1, false, true), kAceIndex, {5, 4},
       -0.634013, 0.172946, 0.240259},
      {"1D S17, A vs 7,A", Rules(1, false, true), kAceIndex, {6, kAceIndex},
       -0.101015, -0.108386, -0.357778},
      {"5D S17, A vs 6,5", Rules(5, false, true), kAceIndex, {5, 4},
       -0.660850, 0.148532, 0.133896},
  };
  for (const PublishedHand& h : hands) {
    const HandEvs evs = EvaluateHand(h.rules, h.hand, h.up, ShoeAfter(h.rules, h.up, h.hand), {},
                                     Precision::Exact);
    EXPECT_NEAR(evs.Of(Action::Stand), h.stand, 1e-6) << h.source;
    EXPECT_NEAR(evs.Of(Action::Hit), h.hit, 1e-6) << h.source;
    EXPECT_NEAR(evs.Of(Action::Double), h.doubled, 1e-6) << h.source;
  }
}

// The default, quick precision takes the dealer's odds at the decision's shoe for every hand the
// player can end with; in a shoe game that moves no value by more than a few thousandths.
TEST(HandValueTest, TheDecisionShoeIsCloseToExactInAShoeGame) {
  TableRules rules;
  rules.decks = 6;
  const struct {
    int up;
    std::vector<int> hand;
  } cases[] = {{kTenIndex, {kTenIndex, 5}}, {5, {1, 1}}, {kAceIndex, {5, 4}}, {1, {kAceIndex, 6}},
               {6, {7, 7}}};
  for (const auto& c : cases) {
    const Composition shoe = ShoeAfter(rules, c.up, c.hand);
    const HandEvs quick = EvaluateHand(rules, c.hand, c.up, shoe);
    const HandEvs exact = EvaluateHand(rules, c.hand, c.up, shoe, {}, Precision::Exact);
    for (int a = 0; a < kActions; ++a) {
      const auto action = static_cast<Action>(a);
      ASSERT_EQ(quick.Allowed(action), exact.Allowed(action));
      if (quick.Allowed(action)) {
        EXPECT_NEAR(quick.Of(action), exact.Of(action), 0.003)
            << ActionName(action) << " against " << ValueName(c.up);
      }
    }
  }
}

TEST(HandValueTest, ThePlaysAllowedFollowTheRulesAndTheHand) {
  TableRules rules;  // 8 decks, DAS, late surrender, split to 4
  const auto evs = [&](const TableRules& r, std::vector<int> hand, int up, HandSituation s = {}) {
    return EvaluateHand(r, hand, up, ShoeAfter(r, up, hand), s);
  };
  const HandEvs pair = evs(rules, {7, 7}, 5);
  for (Action a : {Action::Stand, Action::Hit, Action::Double, Action::Split, Action::Surrender}) {
    EXPECT_TRUE(pair.Allowed(a)) << ActionName(a);
  }
  EXPECT_FALSE(pair.insurance);

  const HandEvs three = evs(rules, {1, 2, 3}, 5);
  EXPECT_FALSE(three.Allowed(Action::Double));
  EXPECT_FALSE(three.Allowed(Action::Surrender));
  EXPECT_FALSE(three.Allowed(Action::Split));

  const HandEvs afterSplit = evs(rules, {7, 2}, 5, {.afterSplit = true, .hands = 2});
  EXPECT_TRUE(afterSplit.Allowed(Action::Double));
  EXPECT_FALSE(afterSplit.Allowed(Action::Surrender));
  TableRules noDas = rules;
  noDas.doubleAfterSplit = false;
  EXPECT_FALSE(evs(noDas, {7, 2}, 5, {.afterSplit = true, .hands = 2}).Allowed(Action::Double));

  // Four hands already: no further split.
  EXPECT_FALSE(evs(rules, {7, 7}, 5, {.afterSplit = true, .hands = 4}).Allowed(Action::Split));
  // One card to each split ace: the hand stands, and aces are not split again unless allowed.
  const HandEvs splitAce = evs(rules, {kAceIndex, 5}, 5, {.afterSplit = true, .hands = 2});
  EXPECT_TRUE(splitAce.Allowed(Action::Stand));
  EXPECT_FALSE(splitAce.Allowed(Action::Hit));
  EXPECT_FALSE(splitAce.Allowed(Action::Double));
  EXPECT_FALSE(evs(rules, {kAceIndex, kAceIndex}, 5, {.afterSplit = true, .hands = 2})
                   .Allowed(Action::Split));
  TableRules resplit = rules;
  resplit.resplitAces = true;
  EXPECT_TRUE(evs(resplit, {kAceIndex, kAceIndex}, 5, {.afterSplit = true, .hands = 2})
                  .Allowed(Action::Split));

  // Doubling 9 to 11 only: hard totals, never a soft one.
  TableRules nineToEleven = rules;
  nineToEleven.doubling = DoubleRule::NineToEleven;
  EXPECT_TRUE(evs(nineToEleven, {4, 3}, 5).Allowed(Action::Double));    // hard 9
  EXPECT_FALSE(evs(nineToEleven, {kAceIndex, 7}, 5).Allowed(Action::Double));  // soft 19
  EXPECT_FALSE(evs(nineToEleven, {4, 2}, 5).Allowed(Action::Double));   // hard 8

  TableRules noSurrender = rules;
  noSurrender.surrender = SurrenderRule::None;
  EXPECT_FALSE(evs(noSurrender, {kTenIndex, 5}, kTenIndex).Allowed(Action::Surrender));
  // 21 of three cards only stands.
  const HandEvs twentyOne = evs(rules, {kTenIndex, 5, 4}, 5);
  EXPECT_TRUE(twentyOne.Allowed(Action::Stand));
  EXPECT_FALSE(twentyOne.Allowed(Action::Hit));
}

TEST(HandValueTest, SurrenderAndInsuranceAreWorthWhatTheyPay) {
  TableRules rules;
  const std::vector<int> sixteen = {kTenIndex, 5};
  Composition shoe = ShoeAfter(rules, kAceIndex, sixteen);
  HandEvs evs = EvaluateHand(rules, sixteen, kAceIndex, shoe);
  EXPECT_DOUBLE_EQ(evs.Of(Action::Surrender), -0.5);
  ASSERT_TRUE(evs.insurance);
  // 127 tens among 413 unseen cards: taking insurance loses.
  EXPECT_NEAR(*evs.insurance, 0.5 * (3.0 * 127 / 413 - 1), 1e-12);
  // With tens rich enough insurance wins.
  shoe.cards[1] = shoe.cards[2] = shoe.cards[3] = shoe.cards[4] = 0;
  EXPECT_GT(*EvaluateHand(rules, sixteen, kAceIndex, shoe).insurance, 0);

  // No hole card: a surrender is lost in full to the blackjack that comes after it.
  TableRules noHole = rules;
  noHole.dealerPeeks = false;
  const Composition againstTen = ShoeAfter(noHole, kTenIndex, sixteen);
  const double blackjack =
      DealerProbabilities(noHole, kTenIndex, againstTen)[DealerFinal::Blackjack];
  EXPECT_NEAR(blackjack, 32.0 / 413, 1e-12);
  EXPECT_NEAR(EvaluateHand(noHole, sixteen, kTenIndex, againstTen).Of(Action::Surrender),
              -0.5 * (1 - blackjack) - blackjack, 1e-12);
}

TEST(HandValueTest, MoreHandsToSplitIntoAreWorthAtLeastAsMuch) {
  TableRules two;
  two.splitHands = 2;
  TableRules four;
  const std::vector<int> eights = {7, 7};
  const Composition shoe = ShoeAfter(four, kTenIndex, eights);
  const double once = EvaluateHand(two, eights, kTenIndex, shoe).Of(Action::Split);
  const double often = EvaluateHand(four, eights, kTenIndex, shoe).Of(Action::Split);
  EXPECT_GT(often, once);
  EXPECT_LT(often - once, 0.02);
}

TEST(HandValueTest, TheBestPlayIsTheChartLetterOfTheHighestValue) {
  TableRules rules;
  const auto play = [&](std::vector<int> hand, int up) {
    return ChartLetter(BestPlay(rules, hand, up, ShoeAfter(rules, up, hand)));
  };
  EXPECT_EQ(play({kTenIndex, 5}, kTenIndex), "Rh");
  EXPECT_EQ(play({kTenIndex, 6}, 5), "S");
  EXPECT_EQ(play({5, 4}, 5), "Dh");
  EXPECT_EQ(play({kAceIndex, 6}, 3), "Ds");
  EXPECT_EQ(play({7, 7}, kTenIndex), "P");
  EXPECT_EQ(play({kTenIndex, kTenIndex}, 5), "S");
  // With a shoe of nothing but tens, doubling 11 against a 6 is certain to win 2 in 3 ...
  Composition tens;
  tens.cards[kTenIndex] = 50;
  const HandEvs rich = EvaluateHand(rules, std::vector<int>{5, 4}, 5, tens);
  EXPECT_NEAR(rich.Of(Action::Double), 2.0, 1e-12);  // 21 against a dealer 6,T,T busting
  EXPECT_EQ(rich.Best(), Action::Double);
}

TEST(HandValueTest, BadInputIsRefusedWithAClearError) {
  TableRules rules;
  const Composition full = Composition::FullShoe(8);
  struct Case {
    const char* what;
    std::vector<int> hand;
    int up;
    Composition shoe;
    HandSituation situation;
    const char* message;
  };
  Composition negative = full;
  negative.cards[4] = -2;
  Composition tooMany = full;
  tooMany.cards[kAceIndex] = 32;  // and the hand holds one more
  const Case cases[] = {
      {"one card", {kTenIndex}, 5, full, {}, "at least two cards"},
      {"over 21", {kTenIndex, kTenIndex, 5}, 5, full, {}, "over 21"},
      {"blackjack", {kAceIndex, kTenIndex}, 5, full, {}, "blackjack"},
      {"bad card", {kTenIndex, 12}, 5, full, {}, "not 0 to 9"},
      {"negative shoe", {kTenIndex, 5}, 5, negative, {}, "negative"},
      {"too many aces", {kAceIndex, 5}, 5, tooMany, {}, "only 32"},
      {"five hands", {7, 7}, 5, full, {.afterSplit = true, .hands = 5}, "1 to 4 hands"},
  };
  for (const Case& c : cases) {
    try {
      (void)EvaluateHand(rules, c.hand, c.up, c.shoe, c.situation);
      ADD_FAILURE() << c.what << ": accepted";
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
          << c.what << ": " << e.what();
    }
  }
  EXPECT_THROW((void)EvaluateHand(rules, std::vector<int>{kTenIndex, 5}, 10, full),
               std::out_of_range);
  TableRules bad;
  bad.decks = 9;
  EXPECT_THROW((void)EvaluateHand(bad, std::vector<int>{kTenIndex, 5}, 5, full),
               std::invalid_argument);
  EXPECT_THROW((void)DealerProbabilities(bad, 5, full), std::invalid_argument);
}

}  // namespace
}  // namespace vorpeth
