// Deals a hand from a deck, ranks it and counts a card, through the installed headers and
// libraries only.
#include <array>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>

#include <vorpeth/cards/card.h>
#include <vorpeth/cards/deck.h>
#include <vorpeth/counting/count_rules.h>
#include <vorpeth/counting/count_system.h>
#include <vorpeth/poker/hand.h>
#include <vorpeth/strategy/chart.h>
#include <vorpeth/strategy/expected_value.h>

#include "platform/alert.h"  // this program's own, beside the toolkit's vorpeth/platform/alert.h

// This project gives the compiler no flags of its own: a toolkit built with SSSE3 gives it -mssse3
// through Vorpeth::poker, so that the fast path compiled in here is the toolkit's.
#if defined(TOOLKIT_USES_SSSE3) != defined(__SSSE3__)
#error "the installed toolkit and this program compile the fast path differently"
#endif

namespace {

class NoDraws final : public vorpeth::RandomSource {
 public:
  void Reseed() override {}
  float Next() override { return 0.0f; }
};

class CountingAlert final : public vorpeth::Alert {
 public:
  void Show(std::string_view, std::string_view) override { ++shown; }
  int shown = 0;
};

int failures = 0;

void Expect(bool ok, const std::string& what) {
  if (!ok) {
    std::cerr << "FAILED: " << what << '\n';
    ++failures;
  }
}

}  // namespace

int main() {
  vorpeth::Deck deck(std::make_shared<NoDraws>());
  CountingAlert alert;
  vorpeth::Hand hand(&alert);
  // A deck in code order deals the Ace of Spades down to the Eight of Spades first.
  hand.AddCard(deck.DealTopCard());
  hand.AddCard(deck.DealTopCard());
  std::array<vorpeth::CardCode, 5> board{};
  for (auto& card : board) card = deck.DealTopCard();
  hand.WindowHand(board);
  const auto best = hand.BestFive();

  const vorpeth::Card names;
  Expect(names.ShowCard(best[4]) == "Ace of Spades", "best card " + names.ShowCard(best[4]));
  Expect(hand.ShowTextRank() == "Ace high Straight Flush", "words " + hand.ShowTextRank());
  Expect(hand.ShowScore() == 8012.0, "score " + std::to_string(hand.ShowScore()));
  Expect(alert.shown == 0, "no warning for seven cards");
  Expect(deck.CardsLeft() == 44, "cards left " + std::to_string(deck.CardsLeft()));

  consumer::Alert own;
  own.Show(hand.ShowTextRank());
  Expect(own.last == "Ace high Straight Flush", "own alert " + own.last);

  // The counting rules: the Ace of Spades is -1 in Hi-Lo; +8 over two decks left is +4, 4 units.
  const vorpeth::CountSystem& hiLo = vorpeth::SystemOf(vorpeth::CountSystemId::HiLo);
  const int tag = vorpeth::TagOf(hiLo, best[4]);
  Expect(tag == -1, "Hi-Lo tag " + std::to_string(tag));
  Expect(vorpeth::TrueCountFor(8, 104) == 4.0, "true count");
  Expect(vorpeth::BetUnitsFor(vorpeth::TrueCountFor(8, 104)) == 4, "bet units");

  // The strategy engine: sixteen against a ten, from the installed library.
  const vorpeth::TableRules rules;
  vorpeth::Composition shoe = vorpeth::Composition::FullShoe(rules.decks);
  shoe.cards[vorpeth::kTenIndex] -= 2;
  --shoe.cards[5];
  const std::array<int, 2> sixteen = {vorpeth::kTenIndex, 5};
  const auto play = vorpeth::BestPlay(rules, sixteen, vorpeth::kTenIndex, shoe);
  Expect(vorpeth::ChartLetter(play) == "Rh", "16 against 10 " + std::string(vorpeth::ChartLetter(play)));

  std::cout << hand.ShowTextRank() << ", " << hand.ShowScore() << '\n';
  return failures == 0 ? 0 : 1;
}
