#include "trainer/number_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

namespace vorpeth {
namespace {

TEST(NumberToTextTest, WholeFractionMissingAndLocale) {
  struct Case {
    std::optional<double> value;
    char separator;
    std::string text;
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
      // From 1e15 up the digits past the fifteenth are written as zeros.
      {1234567890123456.0, '.', "1234567890123460"},
      {1e15, '.', "1000000000000000"},
      {1e300 / 3, '.', "333333333333333" + std::string(285, '0')},
      {-2.0 / 3e20, ',', "-0,00000000000000000000666666666666667"},
      {1e-20, '.', "0.00000000000000000001"},
      {0.000123, ',', "0,000123"},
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

TEST(DecimalSeparatorTest, OnlyAMarkThatCannotBePartOfANumber) {
  for (char c : {'.', ',', '\'', '/', '_'}) EXPECT_TRUE(IsDecimalSeparator(c)) << c;
  for (char c : {'0', '7', '-', '+', 'e', 'E', 'x', ' ', '\0', '\t', '\x7f', '\xe2'}) {
    EXPECT_FALSE(IsDecimalSeparator(c)) << static_cast<int>(c);
  }
}

// The C library's locale of the process (which QApplication sets from the environment) changes
// nothing: ctest names a German locale, whose own decimal mark is a comma, that the build made.
class UnderAGermanLocaleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* name = std::getenv("VORPETH_TEST_LOCALE");
    if (name == nullptr) GTEST_SKIP() << "run by ctest, which makes a German locale";
    const char* before = std::setlocale(LC_ALL, nullptr);
    previous_ = before != nullptr ? before : "C";
    ASSERT_NE(std::setlocale(LC_ALL, name), nullptr) << name << " under LOCPATH";
    ASSERT_STREQ(std::localeconv()->decimal_point, ",") << "not a locale with a decimal comma";
  }
  void TearDown() override { std::setlocale(LC_ALL, previous_.c_str()); }

 private:
  std::string previous_;
};

TEST_F(UnderAGermanLocaleTest, NumbersAreWrittenAndReadAsWithoutIt) {
  EXPECT_EQ(NumberToText(7.81, '.'), "7.81");
  EXPECT_EQ(NumberToText(7.81, ','), "7,81");
  EXPECT_EQ(NumberToText(1e-5, ','), "0,00001");
  EXPECT_EQ(NumberToText(1e300 / 3, '.').size(), 300u);
  EXPECT_EQ(TextToNumber("7.81", '.'), 7.81);
  EXPECT_EQ(TextToNumber("7,81", ','), 7.81);
  EXPECT_EQ(TextToNumber("7,81", '.'), std::nullopt);
}

TEST(NumberToTextTest, EveryFiniteNumberWrittenReadsBackAsTheSameText) {
  constexpr double kMax = std::numeric_limits<double>::max();
  for (const double value : {kMax, -kMax, 1.79769313486231e308,
                             std::numeric_limits<double>::denorm_min(), -7.81, 1e300 / 3}) {
    const std::string text = NumberToText(value, ',');
    const std::optional<double> back = TextToNumber(text, ',');
    ASSERT_TRUE(back.has_value()) << value << " written as " << text;
    EXPECT_EQ(NumberToText(*back, ','), text) << value;
  }
  EXPECT_EQ(NumberToText(-std::numeric_limits<double>::max(), '.'),
            "-179769313486231" + std::string(294, '0'));
}

}  // namespace
}  // namespace vorpeth
