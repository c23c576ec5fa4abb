/*
 * Checks the exact text a console alert writes to a given stream when told not to wait for Enter.
 */
#include "platform/alert.h"

#include <gtest/gtest.h>

#include <sstream>

namespace vorpeth {
namespace {

TEST(ConsoleAlertTest, WritesTitleAndTextAndReturnsWithoutATerminal) {
  std::ostringstream out;
  auto alert = MakeConsoleAlert(out, /*waitForEnter=*/false);
  alert->Show("Vorpeth", "Not 7 Cards");
  EXPECT_EQ(out.str(), "Vorpeth: Not 7 Cards\n");
}

}  // namespace
}  // namespace vorpeth
