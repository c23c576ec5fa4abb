#include "progress/strategy_cards.h"

#include <algorithm>
#include <array>
#include <set>
#include <string_view>

namespace vorpeth::progress {
namespace {

constexpr int kLowestCardCount = -5;
constexpr int kHighestCardCount = 6;

constexpr std::array<std::string_view, kValues> kValueWords = {
    "Ace", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine", "Ten"};

// The two cards a cell is shown by. Hard totals avoid pairs: hard 5 to 11 as Two or Three and the
// rest, hard 12 to 19 as a Ten and the rest; soft totals as an Ace and the rest.
std::vector<int> HandOf(RowKind kind, int row) {
  switch (kind) {
    case RowKind::Pair:
      return {row, row};
    case RowKind::Soft:
      return {0, row - 12};
    case RowKind::Hard:
      return row >= 12 ? std::vector<int>{9, row - 11} : std::vector<int>{1, row - 3};
  }
  return {};
}

std::string Signed(int n) { return (n > 0 ? "+" : "") + std::to_string(n); }

}  // namespace

std::string StrategyCard::Key() const {
  return RowLabel(kind, row) + " v " + ColumnName(up) + " at " + Signed(trueCount);
}

std::string StrategyCard::Words() const {
  std::string words;
  for (std::size_t i = 0; i < hand.size(); ++i) {
    if (i > 0) words += " and ";
    words += kValueWords.at(static_cast<std::size_t>(hand[i]));
  }
  const std::string up = std::string(kValueWords.at(static_cast<std::size_t>(this->up)));
  return words + " (" + RowLabel(kind, row) + ") against " +
         (up == "Ace" || up == "Eight" ? "an " : "a ") + up + ", true count " + Signed(trueCount);
}

std::optional<StrategyCard> CardOfKey(const std::string& key) {
  // "<kind> <row> v <up> at <count>"
  const auto v = key.find(" v ");
  const auto at = key.find(" at ", v == std::string::npos ? 0 : v);
  if (v == std::string::npos || at == std::string::npos) return std::nullopt;
  const std::string label = key.substr(0, v);
  const std::string upText = key.substr(v + 3, at - v - 3);
  const std::string countText = key.substr(at + 4);
  StrategyCard card;
  bool found = false;
  struct Rows {
    RowKind kind;
    int first, last;
  };
  for (const Rows rows : {Rows{RowKind::Hard, Chart::kHardFirst, Chart::kHardLast},
                          Rows{RowKind::Soft, Chart::kSoftFirst, Chart::kSoftLast},
                          Rows{RowKind::Pair, 0, kValues - 1}}) {
    for (int row = rows.first; row <= rows.last && !found; ++row) {
      if (RowLabel(rows.kind, row) == label) {
        card.kind = rows.kind;
        card.row = row;
        found = true;
      }
    }
  }
  int up = -1;
  for (int u = 0; u < kValues; ++u) {
    if (ColumnName(u) == upText) up = u;
  }
  if (!found || up < 0 || countText.empty()) return std::nullopt;
  std::size_t used = 0;
  try {
    card.trueCount = std::stoi(countText, &used);
  } catch (const std::exception&) {
    return std::nullopt;
  }
  if (used != countText.size()) return std::nullopt;
  card.up = up;
  card.hand = HandOf(card.kind, card.row);
  return card;
}

std::vector<StrategyCard> StrategyDeck(const IndexTable& indexes) {
  std::vector<StrategyCard> deck;
  std::set<std::string> keys;
  const auto add = [&](RowKind kind, int row, int up, int count) {
    StrategyCard card{kind, row, up, count, HandOf(kind, row)};
    if (keys.insert(card.Key()).second) deck.push_back(std::move(card));
  };
  for (const int up : kChartColumns) {
    for (int row = 5; row <= 19; ++row) add(RowKind::Hard, row, up, 0);
    for (int row = 13; row <= 20; ++row) add(RowKind::Soft, row, up, 0);
    for (int value = 0; value < kValues; ++value) add(RowKind::Pair, value, up, 0);
  }
  for (const IndexPlay& p : indexes.plays) {
    const bool twoCards = (p.kind == RowKind::Hard && p.row >= 5 && p.row <= 19) ||
                          (p.kind == RowKind::Soft && p.row >= 13 && p.row <= 20) ||
                          p.kind == RowKind::Pair;
    if (!twoCards) continue;
    for (const int count : {p.index - 1, p.index}) {
      if (count >= kLowestCardCount && count <= kHighestCardCount) add(p.kind, p.row, p.up, count);
    }
  }
  return deck;
}

Play RightPlay(const Chart& chart, const IndexTable& indexes, const StrategyCard& card) {
  const IndexPlay* best = nullptr;    // the highest index at or below the count
  const IndexPlay* lowest = nullptr;  // the lowest index of the cell
  for (const IndexPlay& p : indexes.plays) {
    if (p.kind != card.kind || p.row != card.row || p.up != card.up) continue;
    if (!lowest || p.index < lowest->index) lowest = &p;
    if (p.index <= card.trueCount && (!best || p.index > best->index)) best = &p;
  }
  if (best) return best->play;
  if (lowest) return lowest->below;
  return chart.Cell(card.kind, card.row, card.up).play;
}

std::vector<Action> ActionsOpen(const TableRules& rules, const StrategyCard& card) {
  std::vector<Action> open = {Action::Hit, Action::Stand};
  const bool hard = card.kind == RowKind::Hard || (card.kind == RowKind::Pair && card.row != 0);
  // A pair's hard total: twice its value (Ace pairs are soft 12).
  const int total = card.kind == RowKind::Pair ? 2 * (card.row + 1) : card.row;
  bool doubles = rules.doubling == DoubleRule::AnyTwo;
  if (rules.doubling == DoubleRule::NineToEleven) doubles = hard && total >= 9 && total <= 11;
  if (rules.doubling == DoubleRule::TenToEleven) doubles = hard && total >= 10 && total <= 11;
  if (doubles) open.push_back(Action::Double);
  if (card.kind == RowKind::Pair) open.push_back(Action::Split);
  if (rules.surrender == SurrenderRule::Late) open.push_back(Action::Surrender);
  return open;
}

bool IsRightAction(Play right, Action answer) { return FirstAction(right) == answer; }

}  // namespace vorpeth::progress
