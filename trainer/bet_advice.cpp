/*
 * Words a bet as a caption, plural from 2 units up.
 */
#include "trainer/bet_advice.h"

#include <string>

namespace vorpeth {

std::string BetCaption(int betUnits) {
  return std::to_string(betUnits) + (betUnits > 1 ? " Units" : " Unit");
}

}  // namespace vorpeth
