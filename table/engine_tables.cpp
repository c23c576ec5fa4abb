#include "table/engine_tables.h"

#include <array>
#include <utility>

namespace vorpeth::table {

PlayRules ToPlayRules(const TableRules& rules) {
  PlayRules play;
  play.decks = rules.decks;
  play.dealerHitsSoft17 = rules.hitsSoft17;
  play.holeCardPeek = rules.dealerPeeks;
  play.doubleOn = rules.doubling == DoubleRule::AnyTwo         ? DoubleOn::AnyTwo
                  : rules.doubling == DoubleRule::NineToEleven ? DoubleOn::NineToEleven
                                                               : DoubleOn::TenOrEleven;
  play.doubleAfterSplit = rules.doubleAfterSplit;
  play.maxHands = rules.splitHands;
  play.resplitAces = rules.resplitAces;
  play.hitSplitAces = rules.hitSplitAces;
  play.surrender = rules.surrender == SurrenderRule::Late ? Surrender::Late : Surrender::None;
  play.insurance = true;
  if (rules.payout == Payout::SixToFive) {
    play.blackjackNum = 6;
    play.blackjackDen = 5;
  }
  return play;
}

std::string_view IndexSetName(IndexSet set) {
  switch (set) {
    case IndexSet::I18:
      return "i18";
    case IndexSet::Fab4:
      return "fab4";
    case IndexSet::I18Fab4:
      return "i18+fab4";
    case IndexSet::All:
      return "all";
    case IndexSet::None:
    default:
      return "none";
  }
}

std::optional<IndexSet> IndexSetOf(std::string_view name) {
  for (const IndexSet set :
       {IndexSet::None, IndexSet::I18, IndexSet::Fab4, IndexSet::I18Fab4, IndexSet::All}) {
    if (IndexSetName(set) == name) return set;
  }
  return std::nullopt;
}

namespace {

struct Named {
  RowKind kind;
  int row;  // hard total, or pair value index
  int up;   // value index: 0 Ace, 1 Two ... 9 ten
};

// Schlesinger's Illustrious 18 (Blackjack Attack, 3rd ed., ch. 5); insurance is the 18th.
constexpr std::array<Named, 17> kIllustrious = {{
    {RowKind::Hard, 16, 9}, {RowKind::Hard, 15, 9}, {RowKind::Pair, 9, 4}, {RowKind::Pair, 9, 5},
    {RowKind::Hard, 10, 9}, {RowKind::Hard, 12, 2}, {RowKind::Hard, 12, 1}, {RowKind::Hard, 11, 0},
    {RowKind::Hard, 9, 1},  {RowKind::Hard, 10, 0}, {RowKind::Hard, 9, 6},  {RowKind::Hard, 16, 8},
    {RowKind::Hard, 13, 1}, {RowKind::Hard, 12, 3}, {RowKind::Hard, 12, 4}, {RowKind::Hard, 12, 5},
    {RowKind::Hard, 13, 2},
}};

// The Fab 4 surrenders (the same book): 14 v 10, 15 v 10, 15 v 9, 15 v A.
constexpr std::array<Named, 4> kFab4 = {{
    {RowKind::Hard, 14, 9}, {RowKind::Hard, 15, 9}, {RowKind::Hard, 15, 8}, {RowKind::Hard, 15, 0},
}};

bool IsSurrender(Play p) {
  return p == Play::SurrenderHit || p == Play::SurrenderStand || p == Play::SurrenderSplit;
}

Play WithoutSurrender(Play p) {
  switch (p) {
    case Play::SurrenderHit:
      return Play::Hit;
    case Play::SurrenderStand:
      return Play::Stand;
    case Play::SurrenderSplit:
      return Play::Split;
    default:
      return p;
  }
}

HandKind KindOf(RowKind kind) {
  return kind == RowKind::Hard ? HandKind::Hard : kind == RowKind::Soft ? HandKind::Soft : HandKind::Pair;
}

// The table's row for a chart row: pairs by value 2 to 11 (Aces 11).
int TableRow(RowKind kind, int row) {
  if (kind != RowKind::Pair) return row;
  return row == 0 ? 11 : row + 1;
}

std::int8_t Clamp(int count) {
  return static_cast<std::int8_t>(count < -127 ? -127 : count > 126 ? 126 : count);
}

}  // namespace

bool InIndexSet(IndexSet set, RowKind kind, int row, int up) {
  auto in = [&](const auto& list) {
    for (const Named& n : list) {
      if (n.kind == kind && n.row == row && n.up == up) return true;
    }
    return false;
  };
  switch (set) {
    case IndexSet::All:
      return true;
    case IndexSet::I18:
      return in(kIllustrious);
    case IndexSet::Fab4:
      return in(kFab4);
    case IndexSet::I18Fab4:
      return in(kIllustrious) || in(kFab4);
    case IndexSet::None:
    default:
      return false;
  }
}

StrategyTables MakeStrategyTables(const Chart& chart, const IndexTable* indices, IndexSet set) {
  StrategyTables tables;
  auto fill = [&](RowKind kind, int first, int last) {
    for (int row = first; row <= last; ++row) {
      for (int v = 0; v < kValues; ++v) {
        const Play p = chart.Cell(kind, row, v).play;
        StrategyCell& cell = tables.Cell(KindOf(kind), TableRow(kind, row), UpOfValueIndex(v));
        cell.play = WithoutSurrender(p);
        cell.surrenderAt = IsSurrender(p) ? StrategyCell::kAlways : StrategyCell::kNever;
      }
    }
  };
  fill(RowKind::Hard, Chart::kHardFirst, Chart::kHardLast);
  fill(RowKind::Soft, Chart::kSoftFirst, Chart::kSoftLast);
  fill(RowKind::Pair, 0, kValues - 1);
  for (int up = 0; up < kUpCards; ++up) tables.Cell(HandKind::Soft, 12, up).play = Play::Hit;

  if (indices == nullptr || set == IndexSet::None) return tables;
  for (const IndexPlay& ip : indices->plays) {
    if (!InIndexSet(set, ip.kind, ip.row, ip.up)) continue;
    StrategyCell& cell = tables.Cell(KindOf(ip.kind), TableRow(ip.kind, ip.row), UpOfValueIndex(ip.up));
    const Play from = WithoutSurrender(ip.play);
    const Play below = WithoutSurrender(ip.below);
    if (from != below && cell.deviations < cell.deviation.size()) {
      if (cell.deviations == 0) cell.play = below;
      cell.deviation[cell.deviations++] = Deviation{Clamp(ip.index), false, from};
      // Applied in order, the higher index last, so that it wins where both hold.
      if (cell.deviations == 2 && cell.deviation[0].threshold > cell.deviation[1].threshold) {
        std::swap(cell.deviation[0], cell.deviation[1]);
      }
    }
    if (IsSurrender(ip.play) && !IsSurrender(ip.below)) {
      cell.surrenderAt = Clamp(ip.index);
    } else if (!IsSurrender(ip.play) && IsSurrender(ip.below)) {
      cell.surrenderAt = StrategyCell::kAlways;
      cell.surrenderUpTo = Clamp(ip.index - 1);
    }
  }
  if (indices->insurance && (set == IndexSet::I18 || set == IndexSet::I18Fab4 || set == IndexSet::All)) {
    tables.insuranceAt = Clamp(*indices->insurance);
  }
  return tables;
}

}  // namespace vorpeth::table
