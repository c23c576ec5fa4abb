#include "progress/leitner.h"

#include <algorithm>
#include <map>

namespace vorpeth::progress {
namespace {

const std::string& Pick(const std::vector<const std::string*>& among, RandomSource& random) {
  auto i = static_cast<std::size_t>(static_cast<double>(random.Next()) *
                                    static_cast<double>(among.size()));
  return *among[std::min(i, among.size() - 1)];
}

}  // namespace

CardRow Graded(CardRow card, bool right, std::int64_t nowUtcMs) {
  if (right) {
    card.box = std::min(std::max(card.box, 1) + 1, kLeitnerBoxes);
    ++card.rightCount;
  } else {
    card.box = 1;
    ++card.wrongCount;
  }
  card.lastUtcMs = nowUtcMs;
  card.dueUtcMs = nowUtcMs + kBoxWaitMs[static_cast<std::size_t>(card.box - 1)];
  return card;
}

std::optional<std::string> NextCard(std::span<const std::string> keys,
                                    const std::vector<CardRow>& cards, std::int64_t nowUtcMs,
                                    RandomSource& random) {
  std::map<std::string, const CardRow*> asked;
  for (const CardRow& c : cards) asked[c.key] = &c;

  // The best due card: lowest box, then the earliest due.
  const CardRow* bestDue = nullptr;
  std::vector<const std::string*> due;
  std::vector<const std::string*> fresh;
  const CardRow* soonest = nullptr;
  std::vector<const std::string*> soonestKeys;
  for (const std::string& key : keys) {
    const auto found = asked.find(key);
    if (found == asked.end()) {
      fresh.push_back(&key);
      continue;
    }
    const CardRow& c = *found->second;
    if (c.dueUtcMs <= nowUtcMs) {
      const bool better = !bestDue || c.box < bestDue->box ||
                          (c.box == bestDue->box && c.dueUtcMs < bestDue->dueUtcMs);
      const bool same = bestDue && c.box == bestDue->box && c.dueUtcMs == bestDue->dueUtcMs;
      if (better) {
        bestDue = &c;
        due = {&key};
      } else if (same) {
        due.push_back(&key);
      }
    } else if (!soonest || c.dueUtcMs < soonest->dueUtcMs) {
      soonest = &c;
      soonestKeys = {&key};
    } else if (c.dueUtcMs == soonest->dueUtcMs) {
      soonestKeys.push_back(&key);
    }
  }
  if (!due.empty()) return Pick(due, random);
  if (!fresh.empty()) return Pick(fresh, random);
  if (!soonestKeys.empty()) return Pick(soonestKeys, random);
  return std::nullopt;
}

}  // namespace vorpeth::progress
