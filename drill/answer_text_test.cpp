#include "drill/answer_text.h"

#include <gtest/gtest.h>

namespace vorpeth::drill {
namespace {

TEST(ReadAnswerTest, NumbersInTheLocalesFormOrWithAPoint) {
  const AnswerLimits trueCount{2, -10000, 10000};
  struct Case {
    const char* text;
    char separator;
    long long hundredths;
  };
  const Case cases[] = {
      {"4", '.', 400},     {"-3", '.', -300},  {" 2.4 ", '.', 240}, {"0.87", '.', 87},
      {".5", '.', 50},     {"-.25", '.', -25}, {"7.", '.', 700},    {"2,4", ',', 240},
      {"2.4", ',', 240},   {"-0", '.', 0},     {"007", '.', 700},   {"100", '.', 10000},
  };
  for (const Case& c : cases) {
    const ReadResult read = ReadAnswer(c.text, c.separator, trueCount);
    ASSERT_TRUE(std::holds_alternative<long long>(read)) << c.text << ": " << std::get<1>(read);
    EXPECT_EQ(std::get<long long>(read), c.hundredths) << c.text;
  }
}

TEST(ReadAnswerTest, TextThatIsNoAnswerSaysWhy) {
  const AnswerLimits count{0, -2000, 2000};
  struct Case {
    const char* text;
    const char* says;
  };
  const Case cases[] = {
      {"", "Type your answer first"},
      {"   ", "Type your answer first"},
      {"abc", "\"abc\" is not a number"},
      {"+3", "\"+3\" is not a number"},
      {"1e2", "\"1e2\" is not a number"},
      {"3-", "\"3-\" is not a number"},
      {"1.2.3", "\"1.2.3\" is not a number"},
      {"-", "\"-\" is not a number"},
      {"1,5", "\"1,5\" is not a number"},  // a comma is no separator where the point is
      {"2.5", "Type a whole number"},
      {"21", "21 is out of range"},
      {"-21", "-21 is out of range"},
      {"99999999999999999999", "out of range"},
  };
  for (const Case& c : cases) {
    const ReadResult read = ReadAnswer(c.text, '.', count);
    ASSERT_TRUE(std::holds_alternative<std::string>(read)) << c.text;
    const std::string& message = std::get<std::string>(read);
    EXPECT_NE(message.find(c.says), std::string::npos) << c.text << ": " << message;
    EXPECT_NE(message.find("from -20 to 20"), std::string::npos) << message;
  }
  const ReadResult three = ReadAnswer("1.234", '.', {2, -10000, 10000});
  ASSERT_TRUE(std::holds_alternative<std::string>(three));
  EXPECT_NE(std::get<std::string>(three).find("at most 2 decimals"), std::string::npos);
}

TEST(HundredthsTextTest, NoTrailingZerosAndTheLocalesSeparator) {
  EXPECT_EQ(HundredthsText(240, '.'), "2.4");
  EXPECT_EQ(HundredthsText(-300, '.'), "-3");
  EXPECT_EQ(HundredthsText(87, ','), "0,87");
  EXPECT_EQ(HundredthsText(-5, '.'), "-0.05");
  EXPECT_EQ(HundredthsText(0, '.'), "0");
  EXPECT_EQ(ToHundredths(-2.4), -240);
  EXPECT_EQ(ToHundredths(0.87), 87);
}

}  // namespace
}  // namespace vorpeth::drill
