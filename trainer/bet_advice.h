#pragma once

#include <string>

#include "counting/count_rules.h"  // TrueCountFor, BetUnitsFor

namespace vorpeth {

// "1 Unit", "3 Units".
std::string BetCaption(int betUnits);

}  // namespace vorpeth
