#pragma once

#include <string>

namespace vorpeth {

// The running count per deck left, rounded to cents; the decks left (cardsLeft / 52) are not
// rounded first. With no cards left there is no finite quotient and the true count is 0.
double TrueCountFor(int runningCount, double cardsLeft);

// Units to bet for a rounded true count: 1 below 1, 2 from 1, 3 from 2, 4 from 4, 5 from 6.
int BetUnitsFor(double trueCount);

// "1 Unit", "3 Units".
std::string BetCaption(int betUnits, char decimalSeparator);

}  // namespace vorpeth
