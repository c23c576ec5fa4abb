#include "strategy/form/strategy_form.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <stdexcept>

#include "platform/system/text_file.h"

namespace vorpeth {
namespace {

std::string Fixed(double value, int digits) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", digits, value);
  return text;
}

std::string Capitalised(std::string_view words) {
  std::string text(words);
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 32);
  return text;
}

std::vector<ChartRow> MakeRows(RowKind kind) {
  std::vector<ChartRow> rows;
  switch (kind) {
    case RowKind::Hard:
      for (int t = 5; t <= Chart::kHardLast; ++t) rows.push_back({kind, t, std::to_string(t)});
      break;
    case RowKind::Soft:
      for (int t = Chart::kSoftFirst; t <= Chart::kSoftLast; ++t) {
        rows.push_back({kind, t, "A," + std::to_string(t - 11)});
      }
      break;
    case RowKind::Pair:
      for (int v = 1; v < kValues; ++v) {
        const std::string card = ColumnName(v);
        rows.push_back({kind, v, card + "," + card});
      }
      rows.push_back({kind, kAceIndex, "A,A"});
      break;
  }
  return rows;
}

}  // namespace

StrategyForm::StrategyForm() { Compute(); }

void StrategyForm::Compute() {
  chart_ = BasicStrategy(rules_);
  edge_ = HouseEdge(rules_);
  index_ = ComputeIndexTable(rules_, TagsOf(SystemOf(system_)));
}

void StrategyForm::SetRules(const TableRules& rules) {
  try {
    CheckRules(rules);
    rules_ = rules;
    message_.clear();
    Compute();
  } catch (const std::invalid_argument& e) {
    message_ = e.what();
    message_[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(message_[0])));
  }
  Changed();
}

void StrategyForm::SetSystem(CountSystemId id) {
  system_ = id;
  index_ = ComputeIndexTable(rules_, TagsOf(SystemOf(system_)));
  Changed();
}

std::string StrategyForm::EdgeText() const {
  if (edge_ < 0) return "Player's edge: " + Fixed(-edge_ * 100, 3) + "% of the initial bet";
  return "House edge: " + Fixed(edge_ * 100, 3) + "% of the initial bet";
}

const std::vector<ChartRow>& StrategyForm::Rows(RowKind kind) {
  static const std::vector<ChartRow> hard = MakeRows(RowKind::Hard);
  static const std::vector<ChartRow> soft = MakeRows(RowKind::Soft);
  static const std::vector<ChartRow> pairs = MakeRows(RowKind::Pair);
  switch (kind) {
    case RowKind::Hard: return hard;
    case RowKind::Soft: return soft;
    case RowKind::Pair: break;
  }
  return pairs;
}

std::string StrategyForm::CellName(RowKind kind, int row, int up) {
  const std::string against = " against " + ColumnName(up);
  switch (kind) {
    case RowKind::Hard: return "hard " + std::to_string(row) + against;
    case RowKind::Soft:
      return "soft " + std::to_string(row) + " (A," + std::to_string(row - 11) + ")" + against;
    case RowKind::Pair: break;
  }
  return "pair of " + ColumnName(row) + "s" + against;
}

std::string StrategyForm::CellDescription(RowKind kind, int row, int up) const {
  const ChartCell& cell = chart_.Cell(kind, row, up);
  std::string text = Capitalised(PlayWords(cell.play)) + ".";
  // The plays from best to worst.
  std::vector<Action> order;
  for (int a = 0; a < kActions; ++a) {
    if (cell.evs.Allowed(static_cast<Action>(a))) order.push_back(static_cast<Action>(a));
  }
  std::sort(order.begin(), order.end(),
            [&](Action x, Action y) { return cell.evs.Of(x) > cell.evs.Of(y); });
  for (std::size_t i = 0; i < order.size(); ++i) {
    text += (i == 0 ? " " : ", ");
    const std::string name(ActionName(order[i]));
    text += (i == 0 ? Capitalised(name) : name) + " " + Fixed(cell.evs.Of(order[i]), 3);
  }
  text += ".";
  if (cell.second) {
    text += " Next best: " + std::string(ActionName(*cell.second)) + ", " + Fixed(cell.gap, 3) +
            " less.";
  }
  return text;
}

std::string StrategyForm::IndexCaption() const {
  return "Index plays, " + std::string(SystemOf(system_).name);
}

std::optional<std::string> StrategyForm::SaveChart(const std::filesystem::path& path) const {
  return WriteTextFile(path, ChartCsvText());
}

void StrategyForm::Changed() {
  if (listener_) listener_();
}

void StrategyForm::Unload() {
  if (unloadListener_) {
    const auto listener = unloadListener_;
    listener();
  }
}

}  // namespace vorpeth
