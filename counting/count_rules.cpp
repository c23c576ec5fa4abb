#include "counting/count_rules.h"

#include <cmath>

#include "shoe/card_code.h"

namespace vorpeth {

double RoundToCents(double value) {
  if (!std::isfinite(value)) {
    return value;
  }
  const double scaled = value * 100.0;
  if (std::fabs(scaled) >= 0x1p52) {
    return value;  // already a whole number of cents
  }
  // scaled + error is value * 100 exactly, so ties are judged on the value as given and not on
  // the rounded product.
  const double error = std::fma(value, 100.0, -scaled);
  const double whole = std::floor(scaled);
  const double fraction = scaled - whole;  // exact
  bool up = false;
  if (fraction > 0.5) {
    up = true;
  } else if (fraction == 0.5) {
    up = error > 0.0 || (error == 0.0 && std::fmod(whole, 2.0) != 0.0);
  }
  return (up ? whole + 1.0 : whole) / 100.0;
}

double TrueCountFor(int runningCount, double cardsLeft) {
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

}  // namespace vorpeth
