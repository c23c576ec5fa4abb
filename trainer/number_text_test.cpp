#include "trainer/number_text.h"

#include <gtest/gtest.h>

#include <optional>

namespace vorpeth {
namespace {

TEST(NumberToTextTest, WholeFractionMissingAndLocale) {
  struct Case {
    std::optional<double> value;
    char separator;
    const char* text;
  };
  const Case cases[] = {
      {8, '.', "8"},
      {7.5, '.', "7.5"},
      {0.5, '.', "0.5"},
      {-3, '.', "-3"},
      {7.98, ',', "7,98"},
      {std::nullopt, '.', ""},
      {416, '.', "416"},
      {-0.0, '.', "0"},
      {-0.25, '.', "-0.25"},
      {0.1 + 0.2, '.', "0.3"},  // 15 significant digits hide the binary tail
      {1e-5, '.', "0.00001"},
      {123456789012345.0, '.', "123456789012345"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NumberToText(c.value, c.separator), c.text) << c.text;
  }
}

TEST(TextToNumberTest, ReadsBackWhatWasWritten) {
  for (double v : {8.0, 7.5, -3.0, 0.13, -1.25, 416.0}) {
    for (char separator : {'.', ','}) {
      EXPECT_EQ(TextToNumber(NumberToText(v, separator), separator), v) << v << separator;
    }
  }
  EXPECT_EQ(TextToNumber("", '.'), std::nullopt);
  EXPECT_EQ(TextToNumber("Running Count:", '.'), std::nullopt);
  EXPECT_EQ(TextToNumber("7.5", ','), std::nullopt);
}

TEST(RoundToCentsTest, NearestCentWithExactHalvesToEven) {
  struct Case {
    double value;
    double rounded;
  };
  const Case cases[] = {
      {7.9807692307692308, 7.98},  // 415 / 52
      {7.5, 7.5},
      {0.125, 0.12},  // an exact half goes down to the even 12
      {0.375, 0.38},  // and up to the even 38
      {-0.125, -0.12},
      {2.675, 2.67},  // the double just below 2.675 is not a half
      {1.005, 1.0},   // nor is the double just below 1.005
      {0.996, 1.0},
      {0.8666666, 0.87},
      {-1.0, -1.0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RoundToCents(c.value), c.rounded) << c.value;
  }
}

}  // namespace
}  // namespace vorpeth
