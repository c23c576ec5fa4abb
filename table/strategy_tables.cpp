#include "table/strategy_tables.h"

#include <stdexcept>
#include <string>

namespace vorpeth::table {

namespace {

void CheckCell(HandKind kind, int total, int up) {
  const bool ok = up >= 0 && up < kUpCards &&
                  (kind == HandKind::Hard   ? total >= 4 && total <= 21
                   : kind == HandKind::Soft ? total >= 12 && total <= 21
                                            : total >= 2 && total <= 11);
  if (!ok) {
    throw std::out_of_range("StrategyTables::Cell: total " + std::to_string(total) + " up " +
                            std::to_string(up));
  }
}

}  // namespace

StrategyCell& StrategyTables::Cell(HandKind kind, int total, int up) {
  CheckCell(kind, total, up);
  const std::size_t at = kind == HandKind::Hard   ? HardIndex(total, up)
                         : kind == HandKind::Soft ? SoftIndex(total, up)
                                                  : PairIndex(total, up);
  return cells_[at];
}

const StrategyCell& StrategyTables::Cell(HandKind kind, int total, int up) const {
  return const_cast<StrategyTables*>(this)->Cell(kind, total, up);
}

}  // namespace vorpeth::table
