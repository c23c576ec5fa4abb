#include "progress/records.h"

namespace vorpeth::progress {

std::string DrillTitle(std::string_view key) {
  if (key == kCountdownDrill) return "Deck countdown";
  if (key == kTrueCountDrill) return "True count";
  if (key == kBetDrill) return "Bet";
  if (key == kKeyCountDrill) return "Key count";
  if (key == kDecksLeftDrill) return "Decks left";
  if (key == kStrategyDrill) return "Strategy card";
  return std::string(key);
}

bool AttemptRow::WholeRun() const {
  return drill == kCountdownDrill && cardsSeen &&
         *cardsSeen + holdBack.value_or(0) == decks * 52;
}

}  // namespace vorpeth::progress
