#include "strategy/form/strategy_form.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace vorpeth {
namespace {

// One form for the whole suite: working out a shoe game's edge and indices takes most of a second.
class StrategyFormTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { form_ = new StrategyForm; }
  static void TearDownTestSuite() {
    delete form_;
    form_ = nullptr;
  }
  static StrategyForm* form_;
};
StrategyForm* StrategyFormTest::form_ = nullptr;

TEST_F(StrategyFormTest, StartsWithTheDefaultRulesWorkedOut) {
  StrategyForm& form = *form_;
  EXPECT_EQ(form.rules(), TableRules{});
  EXPECT_EQ(form.EdgeText(), "House edge: 0.355% of the initial bet");
  EXPECT_EQ(form.chart().Cell(RowKind::Hard, 16, kTenIndex).play, Play::SurrenderHit);
  EXPECT_EQ(form.IndexCaption(), "Index plays, Hi-Lo");
  EXPECT_EQ(form.indexTable().insurance, 3);
  EXPECT_TRUE(form.Message().empty());
}

TEST_F(StrategyFormTest, ACellIsDescribedByItsPlayAndEveryValue) {
  EXPECT_EQ(StrategyForm::CellName(RowKind::Hard, 16, kTenIndex), "hard 16 against 10");
  EXPECT_EQ(StrategyForm::CellName(RowKind::Soft, 18, kAceIndex), "soft 18 (A,7) against A");
  EXPECT_EQ(StrategyForm::CellName(RowKind::Pair, 7, 5), "pair of 8s against 6");
  EXPECT_EQ(StrategyForm::CellName(RowKind::Pair, kAceIndex, 1), "pair of As against 2");
  const std::string sixteen = form_->CellDescription(RowKind::Hard, 16, kTenIndex);
  EXPECT_EQ(sixteen,
            "Surrender, else hit. Surrender -0.500, hit -0.536, stand -0.540, double -1.072. "
            "Next best: hit, 0.036 less.")
      << sixteen;
  const std::string twentyOne = form_->CellDescription(RowKind::Hard, 21, 5);
  EXPECT_EQ(twentyOne.substr(0, 14), "Stand. Stand 0");
  EXPECT_EQ(twentyOne.find("Next best"), std::string::npos) << twentyOne;
}

TEST_F(StrategyFormTest, TheTablesRowsAreLabelledAsAPlayerReadsThem) {
  const auto& hard = StrategyForm::Rows(RowKind::Hard);
  ASSERT_EQ(hard.size(), 17u);
  EXPECT_EQ(hard.front().label, "5");
  EXPECT_EQ(hard.back().label, "21");
  const auto& soft = StrategyForm::Rows(RowKind::Soft);
  ASSERT_EQ(soft.size(), 9u);
  EXPECT_EQ(soft.front().label, "A,2");
  EXPECT_EQ(soft.back().label, "A,10");
  const auto& pairs = StrategyForm::Rows(RowKind::Pair);
  ASSERT_EQ(pairs.size(), 10u);
  EXPECT_EQ(pairs.front().label, "2,2");
  EXPECT_EQ(pairs[8].label, "10,10");
  EXPECT_EQ(pairs.back().label, "A,A");
  EXPECT_EQ(pairs.back().row, kAceIndex);
}

TEST_F(StrategyFormTest, NewRulesAreWorkedOutAndRefusedOnesChangeNothing) {
  StrategyForm form;  // its own: this test changes the rules
  int changes = 0;
  form.SetChangeListener([&] { ++changes; });
  TableRules single;
  single.decks = 1;
  single.surrender = SurrenderRule::None;
  form.SetRules(single);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(form.rules(), single);
  EXPECT_EQ(form.EdgeText(), "Player's edge: 0.181% of the initial bet");
  // A single deck stands on soft 18 against an Ace, where a shoe hits it.
  EXPECT_EQ(form.chart().Cell(RowKind::Soft, 18, kAceIndex).play, Play::Stand);

  TableRules bad = single;
  bad.splitHands = 2;
  bad.resplitAces = true;
  form.SetRules(bad);
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(form.rules(), single);
  EXPECT_EQ(form.Message(),
            "Resplitting aces needs splits to 3 or 4 hands; with 2 hands there is no resplit");
  EXPECT_EQ(form.EdgeText(), "Player's edge: 0.181% of the initial bet");

  form.SetSystem(CountSystemId::KO);
  EXPECT_EQ(form.IndexCaption(), "Index plays, KO");
  EXPECT_EQ(changes, 3);
  form.SetRules(single);
  EXPECT_TRUE(form.Message().empty());
}

TEST_F(StrategyFormTest, SaveWritesTheChartCsvOrSaysWhyNot) {
  const auto folder = std::filesystem::temp_directory_path() /
                      ("vorpeth_strategy_form_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const auto path = folder / "chart.csv";
  EXPECT_FALSE(form_->SaveChart(path));
  std::stringstream text;
  {
    std::ifstream in(path, std::ios::binary);  // closed before the folder goes
    text << in.rdbuf();
  }
  EXPECT_EQ(text.str(), form_->ChartCsvText());
  EXPECT_EQ(text.str().substr(0, 26), "hand,2,3,4,5,6,7,8,9,10,A\n");

  const auto failure = form_->SaveChart(folder / "no such folder" / "chart.csv");
  ASSERT_TRUE(failure);
  EXPECT_NE(failure->find("no such folder"), std::string::npos) << *failure;
  std::filesystem::remove_all(folder);
}

TEST_F(StrategyFormTest, UnloadTellsTheWindow) {
  int unloaded = 0;
  form_->SetUnloadListener([&] { ++unloaded; });
  form_->Unload();
  EXPECT_EQ(unloaded, 1);
  form_->SetUnloadListener({});
}

}  // namespace
}  // namespace vorpeth
