/*
 * Checks both ways of naming a card against the same codes, so that words and picture files cannot
 * drift apart. A table fixes the ends of each suit and the codes outside the deck that still get a
 * name. The other tests cover uniqueness within the deck, the codes that are refused, and codes
 * too wide for the 16-bit name call.
 */
#include "cards/card.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

namespace vorpeth {
namespace {

TEST(CardTest, NamesAndPictureFilesOfTheTable) {
  struct Case {
    std::int16_t code;
    const char* name;
    const char* file;
  };
  const Case cases[] = {
      {-1, "No Cards Left", "b.gif"},
      {0, "Two of Clubs", "2C.gif"},
      {8, "Ten of Clubs", "tC.gif"},
      {12, "Ace of Clubs", "aC.gif"},
      {13, "Two of Diamonds", "2D.gif"},
      {25, "Ace of Diamonds", "aD.gif"},
      {26, "Two of Hearts", "2H.gif"},
      {34, "Ten of Hearts", "tH.gif"},
      {38, "Ace of Hearts", "aH.gif"},
      {39, "Two of Spades", "2S.gif"},
      {50, "King of Spades", "kS.gif"},
      {51, "Ace of Spades", "aS.gif"},
      // Codes above the deck are named all the same, Spades by the last threshold.
      {52, "Two of Spades", "2S.gif"},
      {53, "Three of Spades", "3S.gif"},
      {200, "Seven of Spades", "7S.gif"},
      // A negative multiple of 13 has rank 0 and falls below the first threshold.
      {-13, "Two of Clubs", "2C.gif"},
      {-26, "Two of Clubs", "2C.gif"},
  };
  const Card card;
  for (const Case& c : cases) {
    EXPECT_EQ(card.ShowCard(c.code), c.name) << "code " << c.code;
    EXPECT_EQ(card.GraphCard(c.code), c.file) << "code " << c.code;
  }
}

TEST(CardTest, EveryCardOfTheDeckHasItsOwnNameAndFile) {
  const Card card;
  for (std::int16_t code = 0; code < 52; ++code) {
    // Comparing each code only with the lower ones meets every pair once, and a card is never
    // compared with itself.
    for (std::int16_t other = 0; other < code; ++other) {
      EXPECT_NE(card.ShowCard(code), card.ShowCard(other)) << code << " " << other;
      EXPECT_NE(card.GraphCard(code), card.GraphCard(other)) << code << " " << other;
    }
  }
}

TEST(CardTest, NegativeRankThrowsNamingTheOperationAndCode) {
  const Card card;
  // The remainders by 13 are -2, -12, -1 and -8: all negative, so none has a rank.
  for (std::int16_t code : {std::int16_t{-2}, std::int16_t{-12}, std::int16_t{-14},
                            std::numeric_limits<std::int16_t>::min()}) {
    EXPECT_THROW(card.ShowCard(code), std::out_of_range) << code;
    EXPECT_THROW(card.GraphCard(code), std::out_of_range) << code;
  }
  try {
    card.GraphCard(-2);
    FAIL() << "no exception";
  } catch (const std::out_of_range& e) {
    EXPECT_NE(std::string(e.what()).find("GraphCard"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("-2"), std::string::npos) << e.what();
  }
}

TEST(CardTest, PictureFileNamesTakeAnyThirtyTwoBitCode) {
  const Card card;
  // 70000 = 5384 * 13 + 8: a Ten, among the Spades.
  EXPECT_EQ(card.GraphCard(70000), "tS.gif");
  // 2147483647 leaves remainder 10, the Queen, and lies far above the last suit threshold.
  EXPECT_EQ(card.GraphCard(std::numeric_limits<std::int32_t>::max()), "qS.gif");
  // -100000 * 13 exactly, so the remainder is 0 and the code passes as a Two.
  EXPECT_EQ(card.GraphCard(-1300000), "2C.gif");
  // The remainder here is -11, so this end of the range throws.
  EXPECT_THROW(card.GraphCard(std::numeric_limits<std::int32_t>::min()), std::out_of_range);
}

}  // namespace
}  // namespace vorpeth
