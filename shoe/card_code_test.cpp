#include "shoe/card_code.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>

namespace vorpeth {
namespace {

TEST(CheckedArithmeticTest, AnswersInRangeAndThrowsInsteadOfWrapping) {
  EXPECT_EQ(CheckedAdd(32766, 1), 32767);
  EXPECT_EQ(CheckedSub(-32767, 1), -32768);
  EXPECT_EQ(CheckedMul(19, 52), 988);
  EXPECT_THROW(CheckedAdd(32767, 1), std::overflow_error);
  EXPECT_THROW(CheckedSub(-32768, 1), std::overflow_error);
  EXPECT_THROW(CheckedMul(200, 200), std::overflow_error);
  EXPECT_THROW(CheckedNarrow(40000, "test"), std::overflow_error);
}

}  // namespace
}  // namespace vorpeth
