#include "trainer/bet_advice.h"

#include "trainer/number_text.h"

namespace vorpeth {

double TrueCountFor(int runningCount, double cardsLeft) {
  constexpr double kCardsPerDeck = 52.0;
  if (!(cardsLeft > 0)) {
    return 0.0;
  }
  return RoundToCents(runningCount / (cardsLeft / kCardsPerDeck));
}

int BetUnitsFor(double trueCount) {
  if (trueCount >= 6) return 5;
  if (trueCount >= 4) return 4;
  if (trueCount >= 2) return 3;
  if (trueCount >= 1) return 2;
  return 1;
}

std::string BetCaption(int betUnits, char decimalSeparator) {
  return NumberToText(betUnits, decimalSeparator) + (betUnits > 1 ? " Units" : " Unit");
}

}  // namespace vorpeth
