#pragma once

// The Strategy window's state and handlers, free of Qt: the rules chosen, the chart, the house
// edge and the index table they give, and the words a screen reader hears for each cell.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "counting/count_system.h"
#include "platform/form.h"
#include "strategy/chart.h"
#include "strategy/index_plays.h"
#include "strategy/table_rules.h"

namespace vorpeth {

// One row of a chart table as the window shows it.
struct ChartRow {
  RowKind kind;
  int row;            // as in Chart::Cell
  std::string label;  // "16", "A,7", "8,8"
};

class StrategyForm final : public Form {
 public:
  // Works out the default rules' chart, edge and Hi-Lo index table.
  StrategyForm();

  const TableRules& rules() const { return rules_; }
  CountSystemId system() const { return system_; }
  const Chart& chart() const { return chart_; }
  const IndexTable& indexTable() const { return index_; }
  double houseEdge() const { return edge_; }

  // Works everything out for `rules`. Rules that CheckRules refuses change nothing: Message()
  // says why. Tells the change listener either way.
  void SetRules(const TableRules& rules);
  // The count system of the index table.
  void SetSystem(CountSystemId id);

  // "House edge: 0.355% of the initial bet" (a negative edge is the player's: "Player's edge:
  // 0.181% of the initial bet").
  std::string EdgeText() const;
  // Why the last rules were refused, or empty.
  const std::string& Message() const { return message_; }

  // The rows of the three tables: hard 5 to 21, soft 13 (A,2) to 21 (A,10), pairs 2,2 to A,A.
  static const std::vector<ChartRow>& Rows(RowKind kind);
  // "hard 16 against 10", "soft 18 (A,7) against A", "pair of 8s against 6".
  static std::string CellName(RowKind kind, int row, int up);
  // The cell's play in words, then each allowed play's value and the gap to the next best:
  // "Surrender, else hit. Surrender -0.500, hit -0.536, stand -0.541, double -1.072. Next best:
  // hit, 0.036 less."
  std::string CellDescription(RowKind kind, int row, int up) const;
  // "Index plays, Hi-Lo", the caption of the index table.
  std::string IndexCaption() const;

  // The chart as CSV, as vorpeth-strategy chart prints it.
  std::string ChartCsvText() const { return ChartCsv(chart_); }
  // Writes the chart's CSV to `path` through the one file writer; a message on failure.
  std::optional<std::string> SaveChart(const std::filesystem::path& path) const;

  void SetChangeListener(std::function<void()> listener) { listener_ = std::move(listener); }
  void Unload() override;
  void SetUnloadListener(std::function<void()> listener) override {
    unloadListener_ = std::move(listener);
  }

 private:
  void Compute();
  void Changed();

  TableRules rules_;
  CountSystemId system_ = CountSystemId::HiLo;
  Chart chart_;
  IndexTable index_;
  double edge_ = 0;
  std::string message_;
  std::function<void()> listener_;
  std::function<void()> unloadListener_;
};

}  // namespace vorpeth
