/*
 * Plays whole shoes and single rounds on a TableSession, with a fixed seed and a fake clock for
 * each table, and checks the grading, the money, the pacing and the count checks. Quick supplies
 * the settings, which the tests then alter, and the loops answer whatever phase the table is in
 * until the shoe is over or a guard runs out. With a pace of 0 they go from question to question
 * without Tick; the paced tests must advance the clock and then call Tick before a card appears.
 * Correct plays come from BasicPlay, which reads the round itself and not the shown table.
 */
#include "table/table_session.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/testing/fake_clock.h"
#include "strategy/chart.h"

namespace vorpeth::table {
namespace {

using namespace std::chrono_literals;

TableSettings Quick() {
  TableSettings s;
  s.rules.decks = 2;
  s.seats = 3;
  // Seats count from 0, so the player sits between two of the program's players, who are announced
  // as "Seat 1" and "Seat 3".
  s.playerSeat = 1;
  s.indices = IndexSet::None;  // basic strategy alone: the index tables take a while to build
  s.countChecks = CountCheckWhen::Never;
  s.stopOnMistake = false;
  // With no pace the events of a deal or play are already out when the call returns, so the loops
  // below never expect the Dealing phase.
  s.pace = 0ms;
  return s;
}

// Plays until the shoe's summary, choosing each play with `choose`; returns the rounds dealt.
template <class Choose>
int PlayShoe(TableSession& table, Choose choose) {
  int rounds = 0;
  // The guard ends the loop if the table stops making progress, so a broken phase change fails the
  // test instead of hanging it.
  for (int guard = 0; guard < 10000 && table.Phase() != TablePhase::ShoeOver; ++guard) {
    switch (table.Phase()) {
      case TablePhase::Betting:
        // Betting what the spread asks for is what lets a caller expect no bet errors.
        table.SetBet(table.SpreadBet());
        table.Deal();
        ++rounds;
        break;
      case TablePhase::Insurance:
        table.Insure(false);
        break;
      case TablePhase::Playing:
        table.Act(choose(table));
        break;
      case TablePhase::Stopped:
        table.Continue();
        break;
      case TablePhase::CountCheck:
        table.AnswerCount(table.RunningCount());
        break;
      default:
        // Dealing would land here. ADD_FAILURE is used because FAIL returns without a value and so
        // cannot stand in a function that returns int.
        ADD_FAILURE() << "phase " << static_cast<int>(table.Phase());
        return rounds;
    }
  }
  return rounds;
}

// Call it only while the table is in Playing, when the round has a current seat and hand that wait
// for a decision.
Action BasicPlay(const StrategyTables& basic, const TableSession& t) {
  const Round& r = t.CurrentRound();
  return basic.Decide(r.HandAt(r.CurrentSeat(), r.CurrentHand()), r.DealerUpCard(), r.Allowed(), 0);
}

// The result is checked along two separate paths: the change in the bankroll and the sum of the
// spoken wins and losses must both equal the summary's result.
TEST(TableSession, AShoePlayedByBasicStrategyIsGradedRightAndKeepsEveryDollar) {
  auto clock = std::make_shared<testing::FakeClock>();
  TableSession table(Quick(), clock, 17);
  // Built from the table's own rules, so that the plays chosen here and the grader's idea of basic
  // strategy agree.
  const StrategyTables basic = MakeStrategyTables(BasicStrategy(table.Settings().rules), nullptr, IndexSet::None);
  const Tenths start = table.Bankroll();
  Tenths announced = 0;  // what "You win ..." and "You lose ..." add up to
  // Taking the announcements empties the list, so each amount is added once however often this
  // runs.
  auto listen = [&] {
    for (const std::string& text : table.TakeAnnouncements()) {
      for (const auto& [prefix, sign] : {std::pair{"You win ", 1}, std::pair{"You lose ", -1},
                                         std::pair{"Your insurance wins ", 1}, std::pair{"Your insurance loses ", -1}}) {
        if (text.rfind(prefix, 0) == 0) {
          // Dollars become tenths, rounded before the sign is applied: "You lose 7.5" gives 7.5 *
          // 10 + 0.5 = 75.5, cut to 75, then -75. stod stops at the first character that is not
          // part of the number, so words after it do no harm.
          announced += sign * static_cast<Tenths>(std::stod(text.substr(std::string(prefix).size())) * 10 + 0.5);
        }
      }
    }
  };
  const int rounds = PlayShoe(table, [&](TableSession& t) {
    listen();
    return BasicPlay(basic, t);
  });
  // The last settlement comes after the last play, when the chooser is no longer called, so its
  // announcements are collected here.
  listen();
  // A copy, not a reference, because it is still compared after Continue has moved the table on to
  // the next shoe.
  const ShoeSummary shoe = table.CurrentShoe();
  EXPECT_GT(rounds, 5);
  EXPECT_EQ(shoe.rounds, rounds);
  EXPECT_EQ(shoe.bets, rounds);
  EXPECT_EQ(shoe.betErrors, 0);
  EXPECT_GT(shoe.plays, 0);
  EXPECT_EQ(shoe.basicErrors + shoe.indexErrors + shoe.insuranceErrors, 0);
  EXPECT_TRUE(shoe.mistakes.empty());
  EXPECT_EQ(table.Bankroll() - start, shoe.result);
  EXPECT_EQ(announced, shoe.result);
  EXPECT_NE(table.Verdict().find("Right"), std::string::npos);
  std::vector<ShoeSummary> told;
  // The listener is set when the shoe is already in ShoeOver, so the one report it gets must come
  // from Continue.
  table.SetShoeListener([&](const ShoeSummary& s) { told.push_back(s); });
  table.Continue();  // the shuffle
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].rounds, rounds);
  EXPECT_EQ(told[0].result, shoe.result);
  EXPECT_EQ(table.Phase(), TablePhase::Betting);
  EXPECT_EQ(table.Shoes().size(), 1u);
  // Two decks of 52 are back in the shoe, and the running count has returned to its starting
  // value.
  EXPECT_EQ(table.CardsLeft(), 104);
  EXPECT_EQ(table.RunningCount(), 0);
}

// Standing on every hand and always insuring forces mistakes. The bet is never set to follow the
// spread, so bet mistakes may turn up too.
TEST(TableSession, AWrongPlayStopsTheTableAndIsCountedByKind) {
  TableSettings s = Quick();
  s.stopOnMistake = true;
  auto clock = std::make_shared<testing::FakeClock>();
  TableSession table(s, clock, 5);
  int stops = 0;
  for (int guard = 0; guard < 2000 && table.Phase() != TablePhase::ShoeOver; ++guard) {
    switch (table.Phase()) {
      case TablePhase::Betting:
        table.Deal();
        break;
      case TablePhase::Insurance:
        table.Insure(true);  // never right at a count of 0
        break;
      case TablePhase::Playing:
        table.Act(Action::Stand);
        break;
      case TablePhase::Stopped:
        ++stops;
        EXPECT_EQ(table.Verdict().rfind("Mistake: ", 0), 0u) << table.Verdict();
        EXPECT_NE(table.Verdict().find("Right: "), std::string::npos) << table.Verdict();
        table.Continue();
        break;
      default:
        FAIL() << "phase " << static_cast<int>(table.Phase());
    }
  }
  const ShoeSummary& shoe = table.CurrentShoe();
  EXPECT_GT(stops, 0);
  // Only wrong plays and insurance choices stop the table. Bet mistakes are listed among the
  // mistakes without a stop, which is why they are added separately below.
  EXPECT_EQ(stops, shoe.basicErrors + shoe.indexErrors + shoe.insuranceErrors);
  ASSERT_EQ(shoe.mistakes.size(), static_cast<std::size_t>(stops + shoe.betErrors));
  for (const std::string& m : shoe.mistakes) EXPECT_TRUE(m.rfind("Mistake: ", 0) == 0 || m.rfind("Bet mistake: ", 0) == 0) << m;
  EXPECT_GT(shoe.evLost, 0.0);
  EXPECT_NE(shoe.Text().find("Plays "), std::string::npos);
}

// The summary counts the plays and how many were wrong before it splits the mistakes by kind, so
// that no kind reads as a share of the plays.
TEST(TableSession, TheShoeSummarySaysHowManyPlaysWereWrong) {
  ShoeSummary shoe;
  shoe.rounds = 2;
  shoe.hands = 2;
  shoe.bets = 2;
  shoe.plays = 2;
  shoe.basicErrors = 1;
  shoe.countChecks = 1;
  shoe.countChecksRight = 1;
  shoe.evLost = 0.14;
  // The result is in tenths of a dollar, so -150 reads as -15 in the text.
  shoe.result = -150;
  EXPECT_EQ(shoe.Text(),
            "Hands 2. Bets 2, 0 wrong. Plays 2, 1 wrong: 1 basic, 0 index, 0 insurance. Count checks 1 of 1 "
            "right. Expected value lost 0.14 units. Result -15.");
  // The wrong plays are the sum of the three kinds: 1 + 2 + 1 = 4.
  shoe.indexErrors = 2;
  shoe.insuranceErrors = 1;
  shoe.plays = 9;
  EXPECT_NE(shoe.Text().find("Plays 9, 4 wrong: 1 basic, 2 index, 1 insurance."), std::string::npos) << shoe.Text();
}

TEST(TableSession, CardsComeAtTheDealingPaceAndAreAnnouncedInDealOrder) {
  TableSettings s = Quick();
  s.pace = 700ms;
  auto clock = std::make_shared<testing::FakeClock>();
  TableSession table(s, clock, 3);
  // Drops anything said before the deal, so that the verdict on the bet is the first entry checked
  // below.
  table.TakeAnnouncements();
  table.Deal();
  EXPECT_EQ(table.Phase(), TablePhase::Dealing);
  EXPECT_TRUE(table.Shown().seats[0].hands.empty());
  table.Tick();
  EXPECT_TRUE(table.Shown().seats[0].hands.empty());  // nothing is due yet
  // The first card is due one full step after the deal, not at the moment of dealing.
  clock->Advance(700ms);
  table.Tick();
  ASSERT_EQ(table.Shown().seats[0].hands.size(), 1u);
  EXPECT_TRUE(table.Shown().seats[1].hands.empty());
  // Three more steps bring the player's card, the third seat's and the dealer's. One Tick releases
  // them together, still in order.
  clock->Advance(3 * 700ms);
  table.Tick();
  const auto said = table.TakeAnnouncements();
  // The verdict on the bet and four cards.
  ASSERT_GE(said.size(), 5u);
  EXPECT_EQ(said[0].rfind("Right bet: ", 0), 0u) << said[0];
  EXPECT_EQ(said[1].rfind("Seat 1: ", 0), 0u) << said[1];
  EXPECT_EQ(said[2].rfind("You: ", 0), 0u) << said[2];
  EXPECT_EQ(said[3].rfind("Seat 3: ", 0), 0u) << said[3];
  EXPECT_EQ(said[4].rfind("Dealer shows ", 0), 0u) << said[4];
  ASSERT_EQ(table.Shown().dealer.size(), 1u);
  // Over 80 steps of 700 ms, enough to show everything queued before the table's next question.
  clock->Advance(60s);
  table.Tick();
  EXPECT_NE(table.Phase(), TablePhase::Dealing);
}

// A new dealing speed reaches the cards already on their way: slower spaces them out from now,
// "at once" shows them now. Stopping on mistakes can be switched off in the middle of a shoe.
TEST(TableSession, TheSpeedAndTheStopsChangeInTheMiddleOfARound) {
  TableSettings s = Quick();
  s.pace = 700ms;
  s.stopOnMistake = true;
  auto clock = std::make_shared<testing::FakeClock>();
  TableSession table(s, clock, 3);
  table.Deal();
  clock->Advance(700ms);
  table.Tick();
  ASSERT_EQ(table.Shown().seats[0].hands.size(), 1u);
  // The clock stands at 700 ms, so the next card moves from 1400 to 1900 ms. The advance to 1400
  // must show nothing, and the further 500 ms must show the card.
  table.SetPace(1200ms);
  clock->Advance(700ms);
  table.Tick();
  EXPECT_TRUE(table.Shown().seats[1].hands.empty());  // the next card is 1.2 s away now
  clock->Advance(500ms);
  table.Tick();
  EXPECT_EQ(table.Shown().seats[1].hands.size(), 1u);
  // The waiting cards become due now, but it still takes a Tick to put them on the table.
  table.SetPace(0ms);
  table.Tick();
  EXPECT_NE(table.Phase(), TablePhase::Dealing);
  EXPECT_EQ(table.ShownCardsLeft(), table.CardsLeft());
  EXPECT_EQ(table.Settings().pace, 0ms);

  // Hitting every hand is wrong soon enough; without stops the table goes on.
  table.SetStopOnMistake(false);
  // Separate ifs let one pass answer insurance, play and deal in turn. Neither this loop nor the
  // next calls Continue, so both must reach their goal before the shoe ends.
  for (int guard = 0; guard < 200 && table.CurrentShoe().basicErrors < 3; ++guard) {
    if (table.Phase() == TablePhase::Insurance) table.Insure(false);
    if (table.Phase() == TablePhase::Playing) table.Act(table.Allowed().Has(Action::Hit) ? Action::Hit : Action::Stand);
    ASSERT_NE(table.Phase(), TablePhase::Stopped);
    if (table.Phase() == TablePhase::Betting) table.Deal();
  }
  EXPECT_GE(table.CurrentShoe().basicErrors, 3);
  table.SetStopOnMistake(true);
  for (int guard = 0; guard < 200 && table.Phase() != TablePhase::Stopped; ++guard) {
    if (table.Phase() == TablePhase::Insurance) table.Insure(false);
    if (table.Phase() == TablePhase::Playing) table.Act(table.Allowed().Has(Action::Hit) ? Action::Hit : Action::Stand);
    if (table.Phase() == TablePhase::Betting) table.Deal();
  }
  EXPECT_EQ(table.Phase(), TablePhase::Stopped);
}

// The shoe's figure follows the cards onto the table, not the game ahead of them.
TEST(TableSession, TheCardsLeftFallAsTheCardsComeOut) {
  TableSettings s = Quick();
  s.pace = 700ms;
  auto clock = std::make_shared<testing::FakeClock>();
  TableSession table(s, clock, 3);
  const int before = table.ShownCardsLeft();
  EXPECT_EQ(before, table.CardsLeft());
  table.Deal();
  // The three seats' first two cards make 6, so a fall of more than 6 means that the dealer's
  // cards are counted as well.
  ASSERT_LT(table.CardsLeft(), before - 6);  // the game has dealt the round's first cards
  EXPECT_EQ(table.ShownCardsLeft(), before);
  for (int shown = 1; shown <= 3; ++shown) {
    clock->Advance(700ms);
    table.Tick();
    EXPECT_EQ(table.ShownCardsLeft(), before - shown);
  }
  clock->Advance(60s);
  table.Tick();
  EXPECT_EQ(table.ShownCardsLeft(), table.CardsLeft());
}

// A blackjack is called one as its second card comes, for the player and the dealer alike.
TEST(TableSession, ABlackjackIsShownAsABlackjack) {
  auto clock = std::make_shared<testing::FakeClock>();
  TableSession table(Quick(), clock, 5);
  const StrategyTables basic = MakeStrategyTables(BasicStrategy(table.Settings().rules), nullptr, IndexSet::None);
  int naturals = 0;
  // A natural comes about once in 21 hands, so three need some 60 rounds on average, and 400
  // passes leave ample room.
  for (int round = 0; round < 400 && naturals < 3; ++round) {
    if (table.Phase() == TablePhase::Insurance) table.Insure(false);
    while (table.Phase() == TablePhase::Playing) table.Act(BasicPlay(basic, table));
    if (table.Phase() == TablePhase::CountCheck) table.AnswerCount(table.RunningCount());
    if (table.Phase() == TablePhase::ShoeOver || table.Phase() == TablePhase::Stopped) table.Continue();
    // A pass that has not got back to Betting starts over, since Deal is allowed only in that
    // phase.
    if (table.Phase() != TablePhase::Betting) continue;
    table.Deal();
    table.Tick();
    const ShownHand& hand = table.Shown().seats[1].hands.at(0);
    // Nothing has been played since the deal, so the hand must still be its first two cards.
    ASSERT_EQ(hand.cards.size(), 2u);
    // An ace counts 1 here, so a natural adds up to 1 + 10 = 11. The ace is asked for as well,
    // because 5 + 6 also makes 11.
    const int hard = CardValue(hand.cards[0]) + CardValue(hand.cards[1]);
    if (hard == 11 && (CardValue(hand.cards[0]) == 1 || CardValue(hand.cards[1]) == 1)) {
      ++naturals;
      EXPECT_EQ(hand.total, "blackjack");
      // Announcements are taken only when a natural comes, so the list may hold earlier rounds too
      // and has to be searched.
      const bool said = std::ranges::any_of(table.TakeAnnouncements(), [](const std::string& text) {
        return text.starts_with("You: ") && text.ends_with(", blackjack");
      });
      EXPECT_TRUE(said);
    }
  }
  EXPECT_EQ(naturals, 3);
}

TEST(TableSession, TheShuffleAsksForTheRunningCountAndGradesIt) {
  TableSettings s = Quick();
  s.countChecks = CountCheckWhen::AtShuffle;
  auto clock = std::make_shared<testing::FakeClock>();
  TableSession table(s, clock, 8);
  const StrategyTables basic = MakeStrategyTables(BasicStrategy(s.rules), nullptr, IndexSet::None);
  bool asked = false;
  for (int guard = 0; guard < 5000 && table.Phase() != TablePhase::ShoeOver; ++guard) {
    switch (table.Phase()) {
      case TablePhase::Betting:
        table.Deal();
        break;
      case TablePhase::Insurance:
        table.Insure(false);
        break;
      case TablePhase::Playing:
        table.Act(BasicPlay(basic, table));
        break;
      case TablePhase::CountCheck:
        asked = true;
        EXPECT_EQ(table.CountQuestion(), "What is the running count?");
        // One off is already wrong: the running count is graded without any tolerance.
        table.AnswerCount(table.RunningCount() + 1);
        EXPECT_EQ(table.Verdict().rfind("Not quite", 0), 0u) << table.Verdict();
        break;
      default:
        FAIL() << "phase " << static_cast<int>(table.Phase());
    }
  }
  EXPECT_TRUE(asked);
  // The check comes before ShoeOver, so the summary already includes it when the loop ends.
  EXPECT_EQ(table.CurrentShoe().countChecks, 1);
  EXPECT_EQ(table.CurrentShoe().countChecksRight, 0);
}

TEST(TableSession, BetsStayWithinTheTableAndTheBankroll) {
  TableSettings s = Quick();
  s.tableMin = 10;
  s.tableMax = 200;
  s.bankroll = 150;
  TableSession table(s, std::make_shared<testing::FakeClock>(), 1);
  table.SetBet(5);
  EXPECT_EQ(table.Bet(), 10);
  table.SetBet(1000);
  // The bankroll of 150 is the tighter limit here, below the table's 200.
  EXPECT_EQ(table.Bet(), 150);
  // The step starts from the bet as it was kept, 150 - 25 = 125, not from the 1000 asked for.
  table.AddToBet(-25);
  EXPECT_EQ(table.Bet(), 125);
  // No round has been dealt, so the table is in Betting and a play is refused.
  EXPECT_THROW(table.Act(Action::Hit), std::logic_error);
  s.seats = 8;
  EXPECT_THROW(TableSession(s, std::make_shared<testing::FakeClock>(), 1), std::invalid_argument);
}

}  // namespace
}  // namespace vorpeth::table
