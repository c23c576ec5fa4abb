#pragma once

// The rules of a blackjack table, as far as they change the right play and the house edge.
// Every field has the value of the common eight-deck shoe game as its default.

#include <string>

namespace vorpeth {

enum class DoubleRule : unsigned char {
  AnyTwo,        // double on any first two cards
  NineToEleven,  // only on a hard 9, 10 or 11
  TenToEleven,   // only on a hard 10 or 11
};

enum class SurrenderRule : unsigned char {
  None,
  Late,  // give up half the bet on the first two cards, after the dealer has checked for blackjack
};

enum class Payout : unsigned char { ThreeToTwo, SixToFive };

struct TableRules {
  int decks = 8;                 // 1 to 8
  bool hitsSoft17 = false;       // false: the dealer stands on all 17s (S17); true: H17
  bool doubleAfterSplit = true;  // DAS
  DoubleRule doubling = DoubleRule::AnyTwo;
  SurrenderRule surrender = SurrenderRule::Late;
  int splitHands = 4;            // most hands a split may make: 2 (no resplit), 3 or 4
  bool resplitAces = false;      // needs splitHands of 3 or more
  bool hitSplitAces = false;     // false: one card to each split ace
  // true: the dealer checks a ten or ace up card for blackjack before the player acts (US).
  // false: no hole card (European): a dealer blackjack takes the doubles and splits as well, and a
  // surrender made before it is lost in full.
  bool dealerPeeks = true;
  Payout payout = Payout::ThreeToTwo;

  friend bool operator==(const TableRules&, const TableRules&) = default;
};

// Throws std::invalid_argument with a sentence naming the field and the allowed values when the
// rules are out of range or contradict each other; returns normally otherwise.
void CheckRules(const TableRules& rules);

// What a blackjack pays per unit bet: 1.5 or 1.2.
double BlackjackPays(const TableRules& rules);

// A short description: "8 decks, S17, DAS, double any two, late surrender, split to 4 hands, peek,
// 3:2".
std::string Describe(const TableRules& rules);

}  // namespace vorpeth
