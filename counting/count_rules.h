#pragma once

// The rules that turn a running count into a true count and a bet. The trainer shows them and
// the count drill grades against them, so both read them from here.

namespace vorpeth {

// Nearest multiple of 0.01; an exact half, judged on the double as given, goes to the even
// neighbour: 0.125 gives 0.12 and 0.375 gives 0.38.
double RoundToCents(double value);

// The running count per deck left, rounded to cents; the decks left (cardsLeft / 52) are not
// rounded first. With no cards left there is no finite quotient and the true count is 0.
double TrueCountFor(int runningCount, double cardsLeft);

// Units to bet for a rounded true count: 1 below 1, 2 from 1, 3 from 2, 4 from 4, 5 from 6.
int BetUnitsFor(double trueCount);

}  // namespace vorpeth
