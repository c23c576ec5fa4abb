#include "drill/drill_kind.h"

#include <array>
#include <stdexcept>
#include <string>

namespace vorpeth::drill {
namespace {

template <class Kind, std::size_t N>
std::string_view NameOf(const std::array<std::string_view, N>& names, Kind kind,
                        const char* operation) {
  const auto index = static_cast<std::size_t>(kind);
  if (index >= N) {
    throw std::out_of_range(std::string(operation) + ": no value " + std::to_string(index));
  }
  return names[index];
}

}  // namespace

std::string_view DrillName(DrillKind drill) {
  return NameOf<DrillKind, 3>({"Deck countdown", "True count", "Bet"}, drill, "DrillName");
}

std::string_view ToleranceName(Tolerance tolerance) {
  return NameOf<Tolerance, 3>({"exact", "nearest half", "nearest whole"}, tolerance,
                              "ToleranceName");
}

}  // namespace vorpeth::drill
