#include "trainer/frm_bj_main.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/testing/fake_random.h"
#include "trainer/testing/fake_host.h"
#include "trainer/testing/stacked_shoe.h"

namespace vorpeth {
namespace {

using testing::FakeHost;
using testing::FakeRandom;
using testing::StackedShoe;

// Card codes by rank in Clubs (suit changes nothing in the trainer).
constexpr CardCode Two = 0, Three = 1, Four = 2, Five = 3, Six = 4, Seven = 5, Eight = 6, Nine = 7,
                   Ten = 8, Jack = 9, Queen = 10, King = 11, Ace = 12;
constexpr CardCode AceOfHearts = 38;

struct Window {
  explicit Window(std::shared_ptr<RandomSource> random = MakeClockRandom(), char separator = '.')
      : form(host, std::move(random), separator) {
    Load();
  }
  explicit Window(const BJDeck& prepared, char separator = '.') : form(host, prepared, separator) {
    Load();
  }
  void Load() {
    form.SetChangeListener([this] { ++changes; });
    form.Form_Load();
  }
  FakeHost host;
  frmBJMain form;
  int changes = 0;
};

std::vector<std::string> Captions(const frmBJMain& form) {
  std::vector<std::string> captions;
  for (int i = 0; i < frmBJMain::kCountLabels; ++i) captions.push_back(form.lblCount(i).Caption);
  return captions;
}

std::vector<bool> Visibility(const frmBJMain& form) {
  std::vector<bool> visible;
  for (int i = 0; i < frmBJMain::kCountLabels; ++i) visible.push_back(form.lblCount(i).Visible);
  return visible;
}

const std::vector<bool> kAllHidden(12, false);
const std::vector<bool> kAllShown(12, true);

TEST(TrainerStartUpTest, FullShoeShuffledThreeTimesAndTheCountAreaAtRest) {
  auto random = std::make_shared<FakeRandom>(std::vector<float>{0.3f, 0.7f});
  Window w(random);
  EXPECT_EQ(random->Reseeds(), 3);
  EXPECT_EQ(random->Draws(), 3 * 416);
  EXPECT_EQ(w.form.txtCardsLeft(), "416");
  EXPECT_EQ(w.form.txtCardsLeftbyDecks(), "8");
  for (int slot = 1; slot <= 16; ++slot) {
    EXPECT_FALSE(w.form.Card(slot).Picture.has_value()) << slot;
    EXPECT_EQ(w.form.Card(slot).Tag, "") << slot;
  }
  EXPECT_EQ(Captions(w.form),
            (std::vector<std::string>{"0", "0", "0", "0", "000", "0.00",
                                      "Running Count:", "True Count:", "Table Total:", "",
                                      "Garvossa Bets:", "0 Units"}));
  EXPECT_EQ(Visibility(w.form), (std::vector<bool>{false, false, false, false, true, true, true,
                                                   true, true, true, true, true}));
  EXPECT_FALSE(w.form.RunningCount().has_value());
  EXPECT_EQ(w.changes, 1);
}

TEST(TrainerStartUpTest, ShowCountsBeforeAnyDealShowsAnEmptyRunningCount) {
  Window w;
  w.form.cmdShowCounts_Click();
  EXPECT_EQ(Visibility(w.form), kAllShown);
  EXPECT_EQ(w.form.lblCount(4).Caption, "");
  EXPECT_EQ(w.form.lblCount(5).Caption, "0");
  EXPECT_EQ(w.form.lblCount(9).Caption, "0");  // the hand captions still read "0"
  EXPECT_EQ(w.form.lblCount(11).Caption, "1 Unit");
  EXPECT_EQ(w.form.lblCount(0).Caption, "0");
}

TEST(TrainerReShuffleTest, GathersTheShoeClearsTheTableAndZeroesTheCount) {
  Window w;
  w.form.cmdDealBoard_Click();
  w.form.cmdShowCounts_Click();
  const std::string total = w.form.lblCount(9).Caption;
  const std::string bet = w.form.lblCount(11).Caption;
  w.form.cmdShuffle_Click();
  EXPECT_EQ(w.form.txtCardsLeft(), "416");
  EXPECT_EQ(w.form.txtCardsLeftbyDecks(), "8");
  EXPECT_EQ(w.form.RunningCount(), 0);
  for (int slot = 1; slot <= 16; ++slot) {
    EXPECT_EQ(w.form.Card(slot).Picture, kBlankPicture) << slot;
    EXPECT_EQ(w.form.Card(slot).Tag, "53") << slot;
  }
  EXPECT_EQ(Visibility(w.form), kAllHidden);
  const auto captions = Captions(w.form);
  for (int i = 0; i <= 5; ++i) EXPECT_EQ(captions[i], "") << i;
  EXPECT_EQ(captions[9], total);  // only hidden
  EXPECT_EQ(captions[11], bet);
  EXPECT_EQ(captions[6], "Running Count:");

  // Show Counts before the next Deal reads the empty hand captions as 0.
  w.form.cmdShowCounts_Click();
  EXPECT_EQ(w.form.lblCount(4).Caption, "0");
  EXPECT_EQ(w.form.lblCount(5).Caption, "0");
  EXPECT_EQ(w.form.lblCount(9).Caption, "0");
  EXPECT_EQ(w.form.lblCount(11).Caption, "1 Unit");
}

TEST(TrainerReShuffleTest, RightAfterStartUp) {
  Window w;
  w.form.cmdShuffle_Click();
  EXPECT_EQ(w.form.txtCardsLeft(), "416");
  EXPECT_EQ(Visibility(w.form), kAllHidden);
  EXPECT_EQ(w.form.Card(7).Tag, "53");
  EXPECT_EQ(w.form.RunningCount(), 0);
  EXPECT_EQ(w.form.lblCount(11).Caption, "0 Units");
}

// Checks hand h's slots: the cards it took, then blank pictures.
void ExpectHand(const frmBJMain& form, int hand, const std::vector<CardCode>& cards,
                const std::string& count) {
  for (int position = 1; position <= 4; ++position) {
    const CardSlot& slot = form.Card(4 * hand + position);
    const CardCode expected =
        position <= static_cast<int>(cards.size()) ? cards[position - 1] : kBlankPicture;
    EXPECT_EQ(slot.Picture, expected) << "hand " << hand << " position " << position;
    EXPECT_EQ(slot.Tag, std::to_string(expected)) << "hand " << hand << " position " << position;
  }
  EXPECT_EQ(form.lblCount(hand).Caption, count) << "hand " << hand;
}

TEST(TrainerDealTest, EachHandStopsOncePastSeventeenOrAtFourCards) {
  // Ten and Eight make 18 and stop; two Aces make 22 and stop; Ten and Seven make 17 and take a
  // third card; Two, Three, Four, Five make 14 and stop at four cards.
  Window w(StackedShoe({Ten, Eight, Ace, AceOfHearts, Ten, Seven, Two, Two, Three, Four, Five}));
  w.form.cmdDealBoard_Click();
  ExpectHand(w.form, 0, {Ten, Eight}, "-1");
  ExpectHand(w.form, 1, {Ace, AceOfHearts}, "-2");
  ExpectHand(w.form, 2, {Ten, Seven, Two}, "0");
  ExpectHand(w.form, 3, {Two, Three, Four, Five}, "4");
  EXPECT_EQ(w.form.RunningCount(), 1);
  EXPECT_EQ(w.form.txtCardsLeft(), "405");
  EXPECT_EQ(w.form.txtCardsLeftbyDecks(), "7.79");
  EXPECT_EQ(Visibility(w.form), kAllHidden);  // the placeholders shown at start-up too
  EXPECT_EQ(w.form.lblCount(4).Caption, "");
  EXPECT_EQ(w.form.lblCount(5).Caption, "");
}

TEST(TrainerDealTest, TenCardDealLeavesFourHundredSixAndShowCountsAddsUp) {
  Window w(StackedShoe({Ten, Eight, Ace, Ace, King, Queen, Two, Three, Four, Five}));
  w.form.cmdDealBoard_Click();
  EXPECT_EQ(w.form.txtCardsLeft(), "406");
  EXPECT_EQ(w.form.txtCardsLeftbyDecks(), "7.81");
  w.form.cmdShowCounts_Click();
  // -1 - 2 - 2 + 4
  EXPECT_EQ(w.form.lblCount(4).Caption, "-1");
  EXPECT_EQ(w.form.lblCount(5).Caption, "-0.13");  // -1 / (406 / 52) = -0.128
  EXPECT_EQ(w.form.lblCount(9).Caption, "-1");
  EXPECT_EQ(w.form.lblCount(11).Caption, "1 Unit");
  EXPECT_EQ(Visibility(w.form), kAllShown);
  const auto once = Captions(w.form);
  w.form.cmdShowCounts_Click();
  EXPECT_EQ(Captions(w.form), once);
  EXPECT_EQ(w.form.txtCardsLeft(), "406");
  w.form.cmdDealBoard_Click();
  EXPECT_EQ(Visibility(w.form), kAllHidden);
}

TEST(TrainerDealTest, RunningCountRunsAcrossDealsUntilReShuffle) {
  Window w;
  int expected = 0;
  for (int deal = 0; deal < 5; ++deal) {
    w.form.cmdDealBoard_Click();
    int dealt = 0;
    int tableCount = 0;
    for (int slot = 1; slot <= 16; ++slot) {
      const CardCode card = *w.form.Card(slot).Picture;
      if (card == kBlankPicture) continue;
      ++dealt;
      tableCount += BJDeck::CountCard(card);
    }
    expected += tableCount;
    EXPECT_GE(dealt, 8);
    EXPECT_LE(dealt, 16);
    ASSERT_EQ(w.form.RunningCount(), expected) << "deal " << deal;
    w.form.cmdShowCounts_Click();
    EXPECT_EQ(w.form.lblCount(4).Caption, std::to_string(expected));
    EXPECT_EQ(w.form.lblCount(9).Caption, std::to_string(tableCount));
  }
  w.form.cmdShuffle_Click();
  EXPECT_EQ(w.form.RunningCount(), 0);
}

TEST(TrainerDealTest, AnEmptyShoeDealsCardBacks) {
  Window w;
  while (w.form.txtCardsLeft() != "0") w.form.cmdDealBoard_Click();
  EXPECT_EQ(w.form.RunningCount(), 0);  // a whole shoe's tags sum to 0
  w.form.cmdDealBoard_Click();
  for (int slot = 1; slot <= 16; ++slot) {
    EXPECT_EQ(w.form.Card(slot).Picture, kNoCard) << slot;
    EXPECT_EQ(w.form.Card(slot).Tag, "52") << slot;
  }
  for (int hand = 0; hand < 4; ++hand) EXPECT_EQ(w.form.lblCount(hand).Caption, "0");
  EXPECT_EQ(w.form.txtCardsLeft(), "0");
  EXPECT_EQ(w.form.txtCardsLeftbyDecks(), "0");
  EXPECT_EQ(w.form.RunningCount(), 0);
  w.form.cmdShowCounts_Click();
  EXPECT_EQ(w.form.lblCount(4).Caption, "0");
  EXPECT_EQ(w.form.lblCount(5).Caption, "0");
  EXPECT_EQ(w.form.lblCount(9).Caption, "0");
  EXPECT_EQ(w.form.lblCount(11).Caption, "1 Unit");
}

TEST(TrainerDealTest, FirstDealTurnsTheMissingRunningCountIntoTheTableCount) {
  Window w(StackedShoe({Two, Six, Three, Nine, Ten, Jack, Five, Five, Four, Four, Nine, Nine}));
  EXPECT_FALSE(w.form.RunningCount().has_value());
  w.form.cmdDealBoard_Click();
  // 2 6 3 9 is 20 after four cards; 10 J is 20; 5 5 4 4 is 18 after four; 9 9 is 18.
  ExpectHand(w.form, 0, {Two, Six, Three, Nine}, "3");
  ExpectHand(w.form, 1, {Ten, Jack}, "-2");
  ExpectHand(w.form, 2, {Five, Five, Four, Four}, "4");
  ExpectHand(w.form, 3, {Nine, Nine}, "0");
  EXPECT_EQ(w.form.RunningCount(), 5);
}

TEST(TrainerShowCountsTest, SixteenCardsWithANetOfOneLeaveATrueCountOfPointThirteen) {
  // 2 7 8 is 17 and takes a fourth card, so every hand holds four.
  Window w(StackedShoe({Two, Seven, Eight, Ten, Two, Seven, Eight, King, Two, Seven, Eight, Queen,
                        Two, Seven, Eight, Nine}));
  w.form.cmdDealBoard_Click();
  EXPECT_EQ(w.form.txtCardsLeft(), "400");
  EXPECT_EQ(w.form.txtCardsLeftbyDecks(), "7.69");
  w.form.cmdShowCounts_Click();
  EXPECT_EQ(Captions(w.form),
            (std::vector<std::string>{"0", "0", "0", "1", "1", "0.13",
                                      "Running Count:", "True Count:", "Table Total:", "1",
                                      "Garvossa Bets:", "1 Unit"}));
}

TEST(TrainerShowCountsTest, DecimalSeparatorOfTheLocale) {
  Window w(StackedShoe({Ten, Eight, Ace, Ace, King, Queen, Two, Three, Four, Five}), ',');
  w.form.cmdDealBoard_Click();
  EXPECT_EQ(w.form.txtCardsLeftbyDecks(), "7,81");
  w.form.cmdShowCounts_Click();
  EXPECT_EQ(w.form.lblCount(5).Caption, "-0,13");
}

TEST(TrainerShowCountsTest, TheTrueCountDividesByTheDecksLeftBeforeTheyAreRounded) {
  // With 106 cards gone before the first Deal, four hands of -1, -2, -2, -2 leave 302 cards.
  Window w(StackedShoe({Ten, Eight, Ten, Ten, King, Queen, Jack, Ten}, 106));
  w.form.cmdDealBoard_Click();
  w.form.cmdShowCounts_Click();
  EXPECT_EQ(w.form.txtCardsLeft(), "302");
  EXPECT_EQ(w.form.txtCardsLeftbyDecks(), "5.81");
  EXPECT_EQ(w.form.lblCount(frmBJMain::kRunningCountLabel).Caption, "-7");
  // -7 / (302 / 52) is -1.2053; by the 5.81 decks shown it would be -1.2048, shown as -1.2.
  EXPECT_EQ(w.form.lblCount(frmBJMain::kTrueCountLabel).Caption, "-1.21");
}

TEST(TrainerModelTest, ASeparatorThatCannotBeOneIsRefused) {
  FakeHost host;
  for (char separator : {'0', '5', '-', '+', 'e', ' ', '\0'}) {
    EXPECT_THROW(frmBJMain(host, MakeClockRandom(), separator), std::invalid_argument)
        << static_cast<int>(separator);
  }
  EXPECT_THROW(frmBJMain(host, nullptr), std::invalid_argument);
  EXPECT_NO_THROW(frmBJMain(host, MakeClockRandom(), '\''));
}

TEST(TrainerExitTest, EveryExitAndMenuItemReachesTheHost) {
  Window w;
  w.form.cmdClose_Click();
  w.form.szExit_Click();
  w.form.Form_Unload();
  w.form.szOptions_Click();
  w.form.szOptions_Click();
  w.form.szAbout2_Click();
  EXPECT_EQ(w.host.ended, 3);
  EXPECT_EQ(w.host.options, 2);
  EXPECT_EQ(w.host.about, 1);
}

TEST(TrainerModelTest, IndexesOutsideTheArraysThrow) {
  Window w;
  EXPECT_THROW(w.form.Card(0), std::out_of_range);
  EXPECT_THROW(w.form.Card(17), std::out_of_range);
  EXPECT_THROW(w.form.lblCount(-1), std::out_of_range);
  EXPECT_THROW(w.form.lblCount(12), std::out_of_range);
  FakeHost host;
  frmBJMain unloaded(host);
  EXPECT_THROW(unloaded.cmdDealBoard_Click(), std::logic_error);
  EXPECT_THROW(unloaded.cmdShowCounts_Click(), std::logic_error);
  EXPECT_THROW(unloaded.cmdShuffle_Click(), std::logic_error);
}

}  // namespace
}  // namespace vorpeth
