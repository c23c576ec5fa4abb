#include "drill/drill_kind.h"

namespace vorpeth::drill {

std::string_view DrillName(DrillKind drill) {
  switch (drill) {
    case DrillKind::Countdown:
      return "Deck countdown";
    case DrillKind::TrueCount:
      return "True count";
    case DrillKind::Bet:
      return "Bet";
  }
  return "";
}

}  // namespace vorpeth::drill
