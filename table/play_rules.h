#pragma once

// The rules a round is played by, in the flat form the round reads on every card. They are made
// from the table's rules once per session (or per simulation) and never change while it runs.

#include <cstdint>

namespace vorpeth::table {

enum class DoubleOn : std::uint8_t { AnyTwo, NineToEleven, TenOrEleven };
enum class Surrender : std::uint8_t { None, Late };

struct PlayRules {
  int decks = 8;
  bool dealerHitsSoft17 = false;   // H17 when true, S17 when false
  // With a hole card the dealer checks it under an Ace or a ten and a blackjack ends the round
  // at once, taking only the first bet. With no hole card (the European game) the dealer's
  // second card comes after the players', and a blackjack then takes doubles, splits and a
  // surrender in full.
  bool holeCardPeek = true;
  DoubleOn doubleOn = DoubleOn::AnyTwo;
  bool doubleAfterSplit = true;
  int maxHands = 4;                // a seat may split up to this many hands (1: no splits)
  bool resplitAces = false;
  bool hitSplitAces = false;       // false: each split Ace takes one card and stands
  Surrender surrender = Surrender::Late;
  bool insurance = true;           // insurance and even money offered under an Ace
  // A blackjack pays num:den (3:2 or 6:5).
  int blackjackNum = 3;
  int blackjackDen = 2;
};

}  // namespace vorpeth::table
