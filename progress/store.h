#pragma once

// The practice store: what the windows keep and read. The SQLite file in the user's data folder
// is the store the program uses (progress/sqlite/); MemoryStore keeps rows for the session only,
// where no file can be kept, and in tests.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "progress/records.h"

namespace vorpeth::progress {

class ProgressStore {
 public:
  virtual ~ProgressStore() = default;

  // Each returns false when the row could not be kept; Notice() then says why. A kept row has
  // its id set.
  virtual bool AddAttempt(AttemptRow& row) = 0;
  virtual bool AddShoeSummary(ShoeSummaryRow& row) = 0;
  // Adds the card or replaces the one of the same key.
  virtual bool SaveCard(const CardRow& card) = 0;

  // Oldest first, every row of the store (also those other programs kept meanwhile).
  virtual std::vector<AttemptRow> Attempts() = 0;
  virtual std::vector<ShoeSummaryRow> ShoeSummaries() = 0;
  virtual std::vector<CardRow> Cards() = 0;

  // Removes every attempt, shoe summary and card.
  virtual bool DeleteHistory() = 0;

  // Whether the rows outlive the program.
  virtual bool Keeps() const = 0;
  // What the user should know about the store (it was moved aside, nothing will be kept, the
  // last write failed), or empty.
  virtual std::string Notice() const = 0;
};

class MemoryStore final : public ProgressStore {
 public:
  // `keeps` only says what Keeps() answers; `notice` is what Notice() says.
  explicit MemoryStore(std::string notice = {}, bool keeps = false)
      : notice_(std::move(notice)), keeps_(keeps) {}

  bool AddAttempt(AttemptRow& row) override;
  bool AddShoeSummary(ShoeSummaryRow& row) override;
  bool SaveCard(const CardRow& card) override;
  std::vector<AttemptRow> Attempts() override { return attempts_; }
  std::vector<ShoeSummaryRow> ShoeSummaries() override { return shoes_; }
  std::vector<CardRow> Cards() override { return cards_; }
  bool DeleteHistory() override;
  bool Keeps() const override { return keeps_; }
  std::string Notice() const override { return notice_; }

 private:
  std::string notice_;
  bool keeps_;
  std::int64_t nextId_ = 1;
  std::vector<AttemptRow> attempts_;
  std::vector<ShoeSummaryRow> shoes_;
  std::vector<CardRow> cards_;
};

// The time attempts are stamped with.
using vorpeth::WallClock;

}  // namespace vorpeth::progress
