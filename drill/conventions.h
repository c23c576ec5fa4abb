#pragma once

// How counters turn what they see into a number: the running count an unbalanced system starts
// from and the key count it is used against, the decks left judged from the discard tray, and
// the conventions a true count is given by. All in hundredths where a number may have decimals.

#include <optional>
#include <string_view>

#include "counting/count_system.h"

namespace vorpeth::drill {

// How a true count is given: exact to two decimals, floored (the usual one: 2.9 is 2, -0.5 is
// -1), truncated toward zero (-0.5 is 0), rounded to the nearest whole, or to the nearest half.
// Halves round away from zero.
enum class Convention { Exact, Floored, Truncated, NearestWhole, NearestHalf };
inline constexpr Convention kLastConvention = Convention::NearestHalf;

// "exact to two decimals", "floored", "truncated toward zero", "rounded to the nearest whole",
// "rounded to the nearest half".
std::string_view ConventionName(Convention convention);

// How finely the decks left are judged from the tray: to the nearest half or quarter deck.
enum class DeckEstimate { Half, Quarter };

// "half deck", "quarter deck".
std::string_view DeckEstimateName(DeckEstimate estimate);

// The decks left in `cardsLeft` cards, judged to the nearest half (or quarter) deck, in
// hundredths; never below one step, as a counter never divides by no decks: 121 cards are 2.33
// decks, judged 2.5 (250) or 2.25 (225).
long long JudgedDecksLeft(int cardsLeft, DeckEstimate estimate);

// The running count divided by `decksHundredths` decks, given by `convention`, in hundredths.
long long TrueCountUnder(int runningCount, long long decksHundredths, Convention convention);

// Whether the system's tags sum to 0 over a deck: a balanced count is turned into a true count,
// an unbalanced one is used against its key count.
bool IsBalanced(const CountSystem& system);

// The running count a shoe of `decks` decks starts from, as the system's book gives it: 0 for a
// balanced count; KO 4 - 4 x decks (Olaf Vancura and Ken Fuchs, Knock-Out Blackjack, 1998),
// whose pivot is +4 for any number of decks; Red 7 -2 x decks (Arnold Snyder, Blackbelt in
// Blackjack), whose pivot is 0.
int InitialRunningCount(const CountSystem& system, int decks);

// The running count from which an unbalanced count bets big, where its book gives one: KO's key
// count for 1, 2, 6 and 8 decks, +2, +1, -4 and -6 (Knock-Out Blackjack, the rookie system's
// table); Red 7 raises the bet at its pivot, 0, for any number of decks (Blackbelt in
// Blackjack). Nothing for a balanced count or for a number of decks the book does not give.
std::optional<int> KeyCountFor(const CountSystem& system, int decks);

// The rookie bet against the key count: 1 unit below it, 5 (the trainer's top bet) at or past it.
int KeyCountBet(int runningCount, int keyCount);

}  // namespace vorpeth::drill
