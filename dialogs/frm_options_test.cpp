#include "dialogs/frm_options.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

namespace vorpeth {
namespace {

constexpr int kShown = options_layout::kPageShownLeft;
constexpr int kHidden = options_layout::kPageHiddenLeft;

// Checks which page is shown and that every other page is off the dialog and disabled.
void ExpectPageShown(const frmOptions& form, int shownPage) {
  for (int i = 0; i < options_layout::kPages; ++i) {
    const OptionsPage& page = form.picOptions(i);
    EXPECT_EQ(page.Place.Left, i == shownPage ? kShown : kHidden) << "page " << i;
    EXPECT_EQ(page.Enabled, i == shownPage) << "page " << i;
    EXPECT_EQ(page.Place.Top, 480) << "page " << i;
    EXPECT_EQ(page.Place.Width, 5685) << "page " << i;
    EXPECT_EQ(page.Place.Height, 3780) << "page " << i;
  }
}

class OptionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form.SetUnloadListener([this] { ++unloads; });
    form.Form_Load(19200, 15360);
  }

  frmOptions form;
  int unloads = 0;
};

TEST_F(OptionsTest, LoadsWithTheGeneralTabItsPageAndTheDesignedControls) {
  EXPECT_TRUE(form.Loaded());
  EXPECT_EQ(form.Caption(), "Options");
  ASSERT_EQ(form.Tabs().size(), 1u);
  EXPECT_EQ(form.Tabs()[0].Caption, "General");
  EXPECT_EQ(form.Tabs()[0].ToolTipText, "Set Options for Decks");
  EXPECT_EQ(form.SelectedTab(), 1);
  ExpectPageShown(form, 0);
  EXPECT_EQ(form.Check1(), kUnchecked);
  EXPECT_EQ(form.cmbNumberDecksText(), "8");
  EXPECT_EQ(form.cmbNumberDecksItems(), (std::vector<std::string>{"8", "6", "4", "2", "1"}));
  EXPECT_EQ(form.iShowCounts(), std::nullopt);
}

TEST(OptionsCentringTest, CentresTheDialogOnTheScreenInTwips) {
  struct Case {
    int screenWidth, screenHeight, left, top;
  };
  const Case cases[] = {
      {19200, 15360, 6540, 5212},  // 1280 x 1024 pixels; a half twip is dropped
      {12000, 9000, 2940, 2032},   // 800 x 600
      {6120, 4935, 0, 0},          // exactly the dialog's size
      {3000, 3000, -1560, -967},   // a screen smaller than the dialog
  };
  for (const Case& c : cases) {
    frmOptions form;
    EXPECT_EQ(form.Left(), 2565) << "before loading, the designed place";
    EXPECT_EQ(form.Top(), 1500);
    form.Form_Load(c.screenWidth, c.screenHeight);
    EXPECT_EQ(form.Left(), c.left) << c.screenWidth;
    EXPECT_EQ(form.Top(), c.top) << c.screenHeight;
  }
}

TEST_F(OptionsTest, CtrlTabSelectsTheNextTabAndWrapsFromTheLast) {
  form.Form_KeyDown(kKeyTab, kCtrlMask);
  EXPECT_EQ(form.SelectedTab(), 1) << "the single tab is selected again";
  ExpectPageShown(form, 0);

  form.AddTab("Second", "");
  form.AddTab("Third", "");
  for (int expected : {2, 3, 1, 2}) {
    form.Form_KeyDown(kKeyTab, kCtrlMask);
    EXPECT_EQ(form.SelectedTab(), expected);
    ExpectPageShown(form, expected - 1);
  }
}

TEST_F(OptionsTest, OtherKeysAndShiftStatesDoNothing) {
  form.AddTab("Second", "");
  const struct {
    int keyCode, shift;
  } keys[] = {
      {kKeyTab, kCtrlMask | kShiftMask},  // Ctrl+Shift+Tab
      {kKeyTab, 0},
      {kKeyTab, kShiftMask},
      {kKeyTab, kCtrlMask | kAltMask},
      {'A', kCtrlMask},
      {13, 0},
  };
  for (const auto& key : keys) {
    form.Form_KeyDown(key.keyCode, key.shift);
    EXPECT_EQ(form.SelectedTab(), 1) << key.keyCode << " shift " << key.shift;
  }
  ExpectPageShown(form, 0);
}

TEST_F(OptionsTest, ATabClickShowsItsPageAndLeavesPagesWithoutATabAlone) {
  form.AddTab("Second", "");
  form.SelectTab(2);
  EXPECT_EQ(form.picOptions(0).Place.Left, kHidden);
  EXPECT_FALSE(form.picOptions(0).Enabled);
  EXPECT_EQ(form.picOptions(1).Place.Left, kShown);
  EXPECT_TRUE(form.picOptions(1).Enabled);
  ExpectPageShown(form, 1);

  form.SelectTab(1);
  ExpectPageShown(form, 0);
  form.tbsOptions_Click();  // a click on the selected tab
  ExpectPageShown(form, 0);
}

TEST_F(OptionsTest, OkStoresTheCheckBoxAndAGrayedBoxKeepsTheLastValue) {
  struct Step {
    int check;
    std::optional<int> expected;
  };
  const Step steps[] = {
      {kGrayed, std::nullopt},  // before any OK that stored a value
      {kChecked, 1},           {kGrayed, 1}, {kUnchecked, 0}, {kGrayed, 0}, {kChecked, 1},
  };
  int expectedUnloads = 0;
  for (const Step& step : steps) {
    form.Form_Load(19200, 15360);
    form.SetCheck1(step.check);
    form.cmdOK_Click();
    EXPECT_EQ(form.iShowCounts(), step.expected) << "check " << step.check;
    EXPECT_FALSE(form.Loaded());
    EXPECT_EQ(unloads, ++expectedUnloads);
  }
}

TEST_F(OptionsTest, CancelAndClosingUnloadWithoutStoringAndApplyDoesNothing) {
  form.SetCheck1(kChecked);
  form.SetCmbNumberDecksText("1");
  form.cmdApply_Click();
  EXPECT_TRUE(form.Loaded());
  EXPECT_EQ(unloads, 0);
  EXPECT_EQ(form.iShowCounts(), std::nullopt);
  EXPECT_EQ(form.Check1(), kChecked);
  EXPECT_EQ(form.cmbNumberDecksText(), "1");

  form.cmdCancel_Click();
  EXPECT_FALSE(form.Loaded());
  EXPECT_EQ(unloads, 1);
  EXPECT_EQ(form.iShowCounts(), std::nullopt);

  form.Form_Unload();
  EXPECT_EQ(unloads, 1) << "an unloaded dialog does not unload again";

  form.Form_Load(19200, 15360);
  form.SetCheck1(kChecked);
  form.Form_Unload();  // the window closed by the user
  EXPECT_EQ(unloads, 2);
  EXPECT_EQ(form.iShowCounts(), std::nullopt);
}

TEST_F(OptionsTest, EachLoadStartsAfreshButKeepsTheStoredValue) {
  form.AddTab("Second", "");
  form.SelectTab(2);
  form.SetCheck1(kChecked);
  form.SetCmbNumberDecksText("2");
  form.cmdOK_Click();

  form.Form_Load(12000, 9000);
  EXPECT_EQ(form.Check1(), kUnchecked);
  EXPECT_EQ(form.cmbNumberDecksText(), "8");
  EXPECT_EQ(form.Tabs().size(), 1u);
  EXPECT_EQ(form.SelectedTab(), 1);
  ExpectPageShown(form, 0);
  EXPECT_EQ(form.iShowCounts(), 1);
}

TEST_F(OptionsTest, RejectsValuesAndIndexesThatNoControlHas) {
  EXPECT_THROW(form.SetCheck1(3), std::out_of_range);
  EXPECT_THROW(form.SetCheck1(-1), std::out_of_range);
  EXPECT_THROW(form.SelectTab(2), std::out_of_range);
  EXPECT_THROW(form.SelectTab(0), std::out_of_range);
  EXPECT_THROW(form.picOptions(4), std::out_of_range);
  EXPECT_THROW(form.picOptions(-1), std::out_of_range);
  for (int i = 2; i <= 4; ++i) form.AddTab("Tab", "");
  EXPECT_THROW(form.AddTab("Fifth", ""), std::out_of_range) << "four pages, four tabs";
  EXPECT_EQ(form.Check1(), kUnchecked);
}

}  // namespace
}  // namespace vorpeth
