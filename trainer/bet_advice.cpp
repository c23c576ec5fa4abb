#include "trainer/bet_advice.h"

#include "trainer/number_text.h"

namespace vorpeth {

std::string BetCaption(int betUnits, char decimalSeparator) {
  return NumberToText(betUnits, decimalSeparator) + (betUnits > 1 ? " Units" : " Unit");
}

}  // namespace vorpeth
