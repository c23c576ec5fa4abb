#pragma once

// The strategy flash cards: a hand of two cards, the dealer's up card and a true count, answered
// with the play. The right play is the strategy engine's: its basic-strategy chart for the rules,
// changed by the count system's index plays at the card's true count. Which card comes next is
// the Leitner schedule's (progress/leitner.h), so the hands a player gets wrong come back soonest.

#include <optional>
#include <string>
#include <vector>

#include "strategy/chart.h"
#include "strategy/index_plays.h"
#include "strategy/play.h"

namespace vorpeth::progress {

struct StrategyCard {
  RowKind kind = RowKind::Hard;
  int row = 0;        // as in Chart::Cell: a hard or soft total, or a pair's value index
  int up = 0;         // the dealer's up card, a value index
  int trueCount = 0;  // whole, as a floored true count is
  std::vector<int> hand;  // the player's two cards, value indexes

  // "hard 16 v 10 at +1": unique, and what the store keeps the card by.
  std::string Key() const;
  // "Ten and Six (hard 16) against a Ten, true count +1", for the window and a screen reader.
  std::string Words() const;
};

// Reads a key back; nothing for a key of another form.
std::optional<StrategyCard> CardOfKey(const std::string& key);

// The cards of a drill: every two-card hand's cell (hard 5 to 19, soft 13 to 20, every pair)
// against every up card at a true count of 0, and each index play's cell at the true count just
// below its index and at the index itself, where that lies within -5 to +6.
std::vector<StrategyCard> StrategyDeck(const IndexTable& indexes);

// The play the engine gives the card: the chart's, or where the cell has index plays, the play
// of the highest index at or below the card's true count (the play below the lowest index when
// the count is under all of them).
Play RightPlay(const Chart& chart, const IndexTable& indexes, const StrategyCard& card);

// The actions open on the card under `rules`: hit and stand always, double by the rules' doubling
// (any two cards, or 9 to 11, or 10 and 11), split for a pair, surrender where it is offered.
std::vector<Action> ActionsOpen(const TableRules& rules, const StrategyCard& card);

// Whether `answer` is the play's first action: a chart's "Dh" is answered "double", "Rp"
// "surrender".
bool IsRightAction(Play right, Action answer);

}  // namespace vorpeth::progress
