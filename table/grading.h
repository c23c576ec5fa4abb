#pragma once

// Grading a player at the table: each bet against the spread at the count of that moment, each
// play against basic strategy and the index plays, with what a wrong play cost in expected value
// at the exact shoe, worked out by the strategy engine.

#include <optional>
#include <string>

#include "strategy/composition.h"
#include "strategy/play.h"
#include "strategy/table_rules.h"
#include "table/round.h"
#include "table/strategy_tables.h"

namespace vorpeth::table {

enum class MistakeKind : unsigned char { None, Basic, Index, Insurance, Bet };

struct PlayGrade {
  Action chosen = Action::Stand;
  Action right = Action::Stand;   // with the index plays at this count
  Action basic = Action::Stand;   // basic strategy alone
  MistakeKind kind = MistakeKind::None;
  // The index play that decides this hand, when one does: its count and its direction.
  std::optional<int> index;
  bool indexAtOrBelow = false;
  std::optional<Play> indexPlay;  // what the index's deviation plays, when one decides
  int count = 0;
  // What the wrong play gave up, in units of the hand's bet, at the exact shoe; nothing when
  // the play was right or the engine could not value it.
  std::optional<double> cost;
  std::string text;  // the verdict as the window shows and a screen reader says it
};

struct InsuranceGrade {
  bool took = false;
  bool right = true;
  int count = 0;
  std::optional<int> index;
  std::string text;
};

struct BetGrade {
  std::int32_t bet = 0;
  std::int32_t expected = 0;
  bool right = true;
  int count = 0;
  std::string text;
};

// "hard 16", "soft 18", "a pair of 8s", "a pair of Aces".
std::string HandLabel(const Hand& hand);
// "a 10", "an Ace", "a 7" for the dealer's up card.
std::string UpLabel(CardCode up);
// "+2", "0", "-1".
std::string SignedCount(int count);

class Grader {
 public:
  // `counted` are the tables with the player's index plays; `basic` without any. `countName` is
  // "true count" for a balanced system and "running count" for an unbalanced one.
  Grader(const TableRules& rules, const StrategyTables& basic, const StrategyTables& counted,
         std::string countName);

  // `unseen` is the shoe the player has not seen (for the cost); null leaves the cost out.
  PlayGrade GradePlay(const Hand& hand, CardCode up, ActionSet allowed, int seatHands, int count,
                      Action chosen, const Composition* unseen) const;
  InsuranceGrade GradeInsurance(bool took, bool evenMoney, int count) const;
  BetGrade GradeBet(std::int32_t bet, std::int32_t expected, int count) const;

  const std::string& CountName() const { return countName_; }

 private:
  TableRules rules_;
  const StrategyTables* basic_;
  const StrategyTables* counted_;
  std::string countName_;
};

}  // namespace vorpeth::table
