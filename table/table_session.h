#pragma once

// A sitting at the table, as the Table Play window shows it: a dealer and one to seven seats,
// the player at one of them and the program's own players at the others, a bankroll, every bet
// and play graded, count checks now and then, and a summary at each shuffle. Qt-free: the window
// forwards keys and clicks here and copies `Shown()` onto the screen.
//
// The game runs ahead of the screen: what happens is worked out at once and queued as events,
// each with the moment it is to be shown (the dealing pace); `Tick` releases the events whose
// moment has come, updates the shown table and queues their announcements. The player is asked
// for nothing until every event before the question has been shown.

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "counting/count_system.h"
#include "counting/true_count.h"
#include "platform/clock.h"
#include "strategy/composition.h"
#include "strategy/table_rules.h"
#include "table/bet_spread.h"
#include "table/engine_tables.h"
#include "table/grading.h"
#include "table/round.h"
#include "table/table_shoe.h"

namespace vorpeth::table {

enum class CountCheckWhen : std::uint8_t { Never, AtShuffle, Sometimes, Both };

struct TableSettings {
  TableRules rules;
  int seats = 5;           // 1 to 7
  int playerSeat = 2;      // 0 to seats - 1, counted from the dealer's left
  double penetration = 0.75;
  CountSystemId system = CountSystemId::HiLo;
  Rounding rounding = Rounding::Floor;
  IndexSet indices = IndexSet::I18Fab4;  // the index plays the player is graded on
  BetSpread spread;        // in units of the table minimum
  std::int32_t tableMin = 10;
  std::int32_t tableMax = 500;
  std::int32_t bankroll = 5000;
  bool stopOnMistake = true;
  CountCheckWhen countChecks = CountCheckWhen::AtShuffle;
  int checkOneIn = 10;     // at random moments: about one round in this many
  std::chrono::milliseconds pace{700};  // between cards; 0 deals at once
};

// Throws std::invalid_argument with a sentence naming the setting when one is out of range.
void CheckSettings(const TableSettings& settings);

enum class TablePhase : std::uint8_t {
  Betting,     // set the bet and deal
  Dealing,     // events are still being shown; nothing is asked
  Insurance,   // take insurance (or even money) or not
  Playing,     // the player's hand waits for a play
  Stopped,     // a mistake is shown; Continue goes on
  CountCheck,  // the table asks for the count
  ShoeOver,    // the shoe's summary is shown; Continue shuffles
};

struct ShownHand {
  std::vector<CardCode> cards;
  std::int32_t bet = 0;
  std::string total;   // "16", "soft 18", "blackjack", "bust"
  std::string result;  // "win 10", "lose 20", "push", empty before the settlement
  bool active = false; // the hand the player is asked about
  bool doubled = false; // its bet was doubled (and it took its one card)
};

struct ShownSeat {
  bool occupied = false;
  bool player = false;
  std::string name;    // "You", "Seat 1" ...
  std::vector<ShownHand> hands;
};

struct ShownTable {
  std::vector<CardCode> dealer;  // kNoCard stands for the face-down hole card
  std::string dealerTotal;
  std::vector<ShownSeat> seats;
};

struct ShoeSummary {
  int rounds = 0;
  int hands = 0;
  int bets = 0;
  int betErrors = 0;
  int plays = 0;
  int basicErrors = 0;
  int indexErrors = 0;
  int insuranceErrors = 0;
  int countChecks = 0;
  int countChecksRight = 0;
  double evLost = 0;        // in units of the table minimum
  Tenths result = 0;        // the player's win, in tenths of a dollar
  std::vector<std::string> mistakes;  // each wrong bet, play and count, as its verdict said it
  void Add(const ShoeSummary& other);
  // "Hands 41. Bets 41, 2 wrong. Plays 57, 3 wrong: 1 basic, 2 index, 0 insurance. Count checks
  // 1 of 2 right. Expected value lost 0.14 units. Result +35."
  std::string Text() const;
};

class TableSession : private RoundListener {
 public:
  TableSession(const TableSettings& settings, std::shared_ptr<Clock> clock, std::uint64_t seed);
  ~TableSession() override;
  TableSession(const TableSession&) = delete;
  TableSession& operator=(const TableSession&) = delete;

  const TableSettings& Settings() const { return settings_; }
  // The dealing pace changes the game in nothing, so it may change at any moment: the cards still
  // waiting to be shown come at the new pace from now on, the first of them one new step from
  // now (at once for a pace of 0). Outside 0 to 10 s, std::invalid_argument.
  void SetPace(std::chrono::milliseconds pace);
  // Whether a mistake stops the table, and when it asks for the count, change only what the
  // player is asked from now on, so they too may change at any moment.
  void SetStopOnMistake(bool stop) { settings_.stopOnMistake = stop; }
  void SetCountChecks(CountCheckWhen when) { settings_.countChecks = when; }
  TablePhase Phase() const;

  // Betting. The bet is kept within the table's limits and the bankroll.
  std::int32_t Bet() const { return bet_; }
  void SetBet(std::int32_t dollars);
  void AddToBet(std::int32_t dollars);
  // Deals the round (after a count check when one is due). Only in Betting.
  void Deal();

  // The player's choices; each is graded. Only in their phase, else std::logic_error.
  ActionSet Allowed() const;
  void Act(Action action);
  void Insure(bool take);
  bool OffersEvenMoney() const;
  // In CountCheck: the question ("What is the running count?") and the answer.
  const std::string& CountQuestion() const { return countQuestion_; }
  void AnswerCount(int count);
  // In Stopped or ShoeOver: go on.
  void Continue();

  // Releases the events due by now; true when anything changed.
  bool Tick();
  // When the next queued event is due, if any.
  std::optional<std::chrono::milliseconds> NextDue() const;

  const ShownTable& Shown() const { return shown_; }
  // The announcements since the last call, in order.
  std::vector<std::string> TakeAnnouncements();
  // The last verdict or message, for the window's status line.
  const std::string& Verdict() const { return verdict_; }

  Tenths Bankroll() const { return bankroll_; }
  int RunningCount() const { return shoe_.RunningCount(); }
  // The count the player bets and plays by: the true count, or the running count of an
  // unbalanced system.
  int PlayingCount() const;
  int CardsLeft() const { return shoe_.CardsLeft(); }
  // The shoe as the table shows it: the cards still queued to come out are not yet dealt.
  int ShownCardsLeft() const;
  const ShoeSummary& CurrentShoe() const { return shoeSummary_; }
  const ShoeSummary& Session() const { return sessionSummary_; }
  const std::vector<ShoeSummary>& Shoes() const { return shoes_; }
  // Told of each shoe's summary when the shoe ends (at the shuffle), for the practice history.
  void SetShoeListener(std::function<void(const ShoeSummary&)> listener) { shoeListener_ = std::move(listener); }
  // The bet the spread asks for at this moment, within the table's limits and the bankroll.
  std::int32_t SpreadBet() const;
  bool Balanced() const { return balanced_; }
  // The round as the game has it (ahead of the screen while events are queued).
  const Round& CurrentRound() const { return round_; }

 private:
  struct Queued {
    std::chrono::milliseconds due;
    RoundEvent event;
    std::string text;
    std::string total;  // the hand's total after a card
    bool paced = false;  // shown one dealing step after the event before it
  };

  void OnEvent(const RoundEvent& event) override;
  void Queue(const RoundEvent& event, std::string text, std::string total, bool paced);
  void Announce(std::string text, bool paced);
  void StartRound();
  void Drive();
  void RoundFinished();
  void Release(const Queued& q);
  void ApplyAction(Action action);
  Composition Unseen() const;
  std::string SeatName(int seat) const;
  bool Busy() const { return !queue_.empty(); }
  void AskCount(bool atShuffle);

  TableSettings settings_;
  std::shared_ptr<Clock> clock_;
  PlayRules rules_;
  StrategyTables basic_;
  StrategyTables counted_;
  std::unique_ptr<Grader> grader_;
  bool balanced_ = true;
  TrueCounter counter_;
  TableShoe shoe_;
  Round round_;
  Xoshiro256 moments_;

  TablePhase phase_ = TablePhase::Betting;
  std::int32_t bet_ = 0;
  Tenths bankroll_ = 0;
  std::optional<Action> pending_;       // a wrong play shown before it is made
  std::optional<bool> pendingInsurance_;
  bool dealAfterCheck_ = false;
  bool shoeOverAfterCheck_ = false;
  std::string countQuestion_;
  bool askedTrue_ = false;
  std::string verdict_;
  std::array<int, kValues> seen_{};

  std::deque<Queued> queue_;
  std::chrono::milliseconds lastDue_{0};
  ShownTable shown_;
  std::vector<std::string> announcements_;
  ShoeSummary shoeSummary_;
  ShoeSummary sessionSummary_;
  std::vector<ShoeSummary> shoes_;
  std::function<void(const ShoeSummary&)> shoeListener_;
};

}  // namespace vorpeth::table
