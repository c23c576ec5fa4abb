#include "progress/store.h"

#include <algorithm>

namespace vorpeth::progress {

bool MemoryStore::AddAttempt(AttemptRow& row) {
  row.id = nextId_++;
  attempts_.push_back(row);
  return true;
}

bool MemoryStore::AddShoeSummary(ShoeSummaryRow& row) {
  row.id = nextId_++;
  shoes_.push_back(row);
  return true;
}

bool MemoryStore::SaveCard(const CardRow& card) {
  const auto same = std::find_if(cards_.begin(), cards_.end(),
                                 [&card](const CardRow& c) { return c.key == card.key; });
  if (same != cards_.end()) {
    *same = card;
  } else {
    cards_.push_back(card);
  }
  return true;
}

bool MemoryStore::DeleteHistory() {
  attempts_.clear();
  shoes_.clear();
  cards_.clear();
  return true;
}

}  // namespace vorpeth::progress
