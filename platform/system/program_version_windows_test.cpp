#include <gtest/gtest.h>

#include "platform/system/program_version.h"

namespace vorpeth {
namespace {

TEST(WindowsProgramVersionTest, ComesFromTheRunningProgramsVersionResource) {
  // This test program carries a version resource of its own, unlike the build's.
  const ProgramVersion own = OwnProgramVersion();
  EXPECT_EQ(own.Title, "Version Test Name");
  EXPECT_EQ(own.Major, 3);
  EXPECT_EQ(own.Minor, 2);
  EXPECT_EQ(own.Revision, 1);
  EXPECT_EQ(BuiltInProgramVersion().Title, "Vorpeth");
}

}  // namespace
}  // namespace vorpeth
