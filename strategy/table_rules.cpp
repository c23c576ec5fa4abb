#include "strategy/table_rules.h"

#include <stdexcept>

namespace vorpeth {

void CheckRules(const TableRules& rules) {
  if (rules.decks < 1 || rules.decks > 8) {
    throw std::invalid_argument("decks must be 1 to 8, not " + std::to_string(rules.decks));
  }
  if (rules.splitHands < 2 || rules.splitHands > 4) {
    throw std::invalid_argument("split hands must be 2, 3 or 4, not " +
                                std::to_string(rules.splitHands));
  }
  if (rules.resplitAces && rules.splitHands < 3) {
    throw std::invalid_argument(
        "resplitting aces needs splits to 3 or 4 hands; with 2 hands there is no resplit");
  }
  if (rules.doubling != DoubleRule::AnyTwo && rules.doubling != DoubleRule::NineToEleven &&
      rules.doubling != DoubleRule::TenToEleven) {
    throw std::invalid_argument("the double rule must be any two cards, 9-11 or 10-11");
  }
  if (rules.surrender != SurrenderRule::None && rules.surrender != SurrenderRule::Late) {
    throw std::invalid_argument("surrender must be none or late");
  }
  if (rules.payout != Payout::ThreeToTwo && rules.payout != Payout::SixToFive) {
    throw std::invalid_argument("a blackjack must pay 3:2 or 6:5");
  }
}

double BlackjackPays(const TableRules& rules) {
  return rules.payout == Payout::SixToFive ? 1.2 : 1.5;
}

std::string Describe(const TableRules& rules) {
  std::string text = std::to_string(rules.decks) + (rules.decks == 1 ? " deck" : " decks");
  text += rules.hitsSoft17 ? ", H17" : ", S17";
  text += rules.doubleAfterSplit ? ", DAS" : ", no DAS";
  switch (rules.doubling) {
    case DoubleRule::AnyTwo: text += ", double any two"; break;
    case DoubleRule::NineToEleven: text += ", double 9-11"; break;
    case DoubleRule::TenToEleven: text += ", double 10-11"; break;
  }
  text += rules.surrender == SurrenderRule::Late ? ", late surrender" : ", no surrender";
  text += ", split to " + std::to_string(rules.splitHands) + " hands";
  if (rules.resplitAces) text += ", resplit aces";
  if (rules.hitSplitAces) text += ", hit split aces";
  text += rules.dealerPeeks ? ", peek" : ", no hole card";
  text += rules.payout == Payout::SixToFive ? ", 6:5" : ", 3:2";
  return text;
}

}  // namespace vorpeth
