#include "drill/conventions.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace vorpeth::drill {
namespace {

// a / b rounded as `convention` says, b > 0, in whole units of b.
long long DivideRounded(long long a, long long b, Convention convention) {
  const long long q = a / b;
  const long long r = a % b;
  switch (convention) {
    case Convention::Floored:
      return (r != 0 && a < 0) ? q - 1 : q;
    case Convention::Truncated:
      return q;
    default: {
      // Nearest, halves away from zero.
      const long long twice = 2 * std::llabs(r);
      if (twice >= b) return a < 0 ? q - 1 : q + 1;
      return q;
    }
  }
}

}  // namespace

std::string_view ConventionName(Convention convention) {
  switch (convention) {
    case Convention::Exact:
      return "exact to two decimals";
    case Convention::Floored:
      return "floored";
    case Convention::Truncated:
      return "truncated toward zero";
    case Convention::NearestWhole:
      return "rounded to the nearest whole";
    case Convention::NearestHalf:
      return "rounded to the nearest half";
  }
  return "";
}

std::string_view DeckEstimateName(DeckEstimate estimate) {
  return estimate == DeckEstimate::Half ? "half deck" : "quarter deck";
}

long long JudgedDecksLeft(int cardsLeft, DeckEstimate estimate) {
  if (cardsLeft < 0) {
    throw std::out_of_range("JudgedDecksLeft: " + std::to_string(cardsLeft) + " cards left");
  }
  const long long step = estimate == DeckEstimate::Half ? 26 : 13;  // cards in one step
  const long long steps = DivideRounded(cardsLeft, step, Convention::NearestWhole);
  const long long hundredthsPerStep = estimate == DeckEstimate::Half ? 50 : 25;
  return std::max(steps, 1LL) * hundredthsPerStep;
}

long long TrueCountUnder(int runningCount, long long decksHundredths, Convention convention) {
  if (decksHundredths <= 0) {
    throw std::out_of_range("TrueCountUnder: " + std::to_string(decksHundredths) +
                            " hundredths of a deck");
  }
  // runningCount / (decks / 100), in hundredths: runningCount * 10000 / decksHundredths.
  const long long scaled = static_cast<long long>(runningCount) * 10'000;
  switch (convention) {
    case Convention::Exact:
      return DivideRounded(scaled, decksHundredths, Convention::NearestWhole);
    case Convention::Floored:
    case Convention::Truncated:
    case Convention::NearestWhole:
      return 100 * DivideRounded(scaled, decksHundredths * 100, convention);
    case Convention::NearestHalf:
      return 50 * DivideRounded(scaled, decksHundredths * 50, Convention::NearestWhole);
  }
  return 0;
}

bool IsBalanced(const CountSystem& system) { return PerDeck(system) == 0; }

int InitialRunningCount(const CountSystem& system, int decks) {
  switch (system.id) {
    case CountSystemId::KO:
      return 4 - 4 * decks;
    case CountSystemId::Red7:
      return -2 * decks;
    default:
      return 0;
  }
}

std::optional<int> KeyCountFor(const CountSystem& system, int decks) {
  switch (system.id) {
    case CountSystemId::KO:
      switch (decks) {
        case 1:
          return 2;
        case 2:
          return 1;
        case 6:
          return -4;
        case 8:
          return -6;
        default:
          return std::nullopt;
      }
    case CountSystemId::Red7:
      return 0;
    default:
      return std::nullopt;
  }
}

int KeyCountBet(int runningCount, int keyCount) { return runningCount >= keyCount ? 5 : 1; }

}  // namespace vorpeth::drill
