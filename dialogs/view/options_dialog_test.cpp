#include "dialogs/view/options_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "dialogs/frm_options.h"
#include "testing/open_window.h"

namespace vorpeth::view {
namespace {

class OptionsDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dialog = new OptionsDialog(form, QSize(1280, 1024));
    ASSERT_TRUE(testing::ShowActive(dialog));
  }
  void TearDown() override { testing::DeleteNow(dialog); }

  // A key pressed as the user presses it: at the widget that has the focus.
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = dialog->focusWidget() != nullptr ? dialog->focusWidget() : dialog.data();
    QTest::keyClick(target, key, modifiers);
  }

  // Checks the pages' places in pixels: the shown one at the strip's page place, the others off.
  void ExpectPageShown(int shown) {
    for (int i = 0; i < 4; ++i) {
      const QRect expected(i == shown ? 14 : -1333, 32, 379, 252);
      EXPECT_EQ(dialog->picOptions(i)->geometry(), expected) << "page " << i;
      EXPECT_EQ(dialog->picOptions(i)->isEnabled(), i == shown) << "page " << i;
    }
  }

  frmOptions form;
  QPointer<OptionsDialog> dialog;
};

TEST_F(OptionsDialogTest, ShowsTheDesignedLayoutCentredOnTheScreen) {
  EXPECT_EQ(dialog->windowTitle(), "Options");
  EXPECT_EQ(dialog->size(), QSize(408, 329));
  EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize()) << "a fixed border";
  EXPECT_EQ(dialog->pos(), QPoint(436, 347)) << "(1280 - 408) / 2, (1024 - 329) / 2";
  const Qt::WindowFlags flags = dialog->windowFlags();
  EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool) << "kept out of the taskbar";
  EXPECT_EQ(dialog->parentWidget(), nullptr);
  EXPECT_FALSE(dialog->isModal());

  EXPECT_EQ(dialog->tbsOptions()->geometry(), QRect(8, 8, 393, 283));
  ASSERT_EQ(dialog->tbsOptions()->count(), 1);
  EXPECT_EQ(dialog->tbsOptions()->tabText(0), "General");
  EXPECT_EQ(dialog->tbsOptions()->tabToolTip(0), "Set Options for Decks");
  EXPECT_EQ(dialog->tbsOptions()->currentIndex(), 0);
  ExpectPageShown(0);

  const struct {
    QWidget* widget;
    QRect place;
    QString text;
  } controls[] = {
      {dialog->fraSample(1), {8, 24, 353, 199}, dialog->fraSample(1)->title()},
      {dialog->Label1(), {16, 24, 97, 17}, dialog->Label1()->text()},
      {dialog->cmbNumberDecks(), {112, 24, 41, 21}, dialog->cmbNumberDecks()->currentText()},
      {dialog->Label2(), {160, 24, 73, 17}, dialog->Label2()->text()},
      {dialog->Check1(), {16, 56, 129, 33}, dialog->Check1()->text()},
      {dialog->fraSample(2), {43, 20, 137, 119}, dialog->fraSample(2)->title()},
      {dialog->fraSample(3), {103, 45, 137, 119}, dialog->fraSample(3)->title()},
      {dialog->fraSample(4), {140, 56, 137, 119}, dialog->fraSample(4)->title()},
      {dialog->cmdOK(), {166, 297, 73, 25}, dialog->cmdOK()->text()},
      {dialog->cmdCancel(), {248, 297, 73, 25}, dialog->cmdCancel()->text()},
      {dialog->cmdApply(), {328, 297, 73, 25}, dialog->cmdApply()->text()},
  };
  const char* texts[] = {"Options",  "Number of Decks", "8",        "Broken!", "Always show counts",
                         "Sample 2", "Sample 3",        "Sample 4", "OK",      "Cancel",
                         "Apply"};
  for (std::size_t i = 0; i < std::size(controls); ++i) {
    EXPECT_EQ(controls[i].widget->geometry(), controls[i].place) << texts[i];
    EXPECT_EQ(controls[i].text, texts[i]);
  }
  EXPECT_EQ(dialog->fraSample(1)->parentWidget(), dialog->picOptions(0));
  EXPECT_EQ(dialog->Check1()->parentWidget(), dialog->fraSample(1));
  EXPECT_EQ(dialog->fraSample(4)->parentWidget(), dialog->picOptions(3));

  QStringList items;
  for (int i = 0; i < dialog->cmbNumberDecks()->count(); ++i) {
    items << dialog->cmbNumberDecks()->itemText(i);
  }
  EXPECT_EQ(items, QStringList({"8", "6", "4", "2", "1"}));
  EXPECT_EQ(dialog->Check1()->checkState(), Qt::Unchecked);
  EXPECT_TRUE(dialog->Check1()->isTristate());
}

TEST_F(OptionsDialogTest, CtrlTabSelectsTheNextTabOnceAndCtrlShiftTabDoesNothing) {
  Press(Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(dialog->tbsOptions()->currentIndex(), 0) << "the single tab again";
  ExpectPageShown(0);

  // With more tabs the step is visible: one tab per key press, wherever the focus is.
  form.AddTab("Second", "");
  form.AddTab("Third", "");
  dialog->cmdApply()->setFocus();
  Press(Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(dialog->tbsOptions()->count(), 3);
  EXPECT_EQ(dialog->tbsOptions()->currentIndex(), 1);
  ExpectPageShown(1);

  dialog->move(20, 30);  // the user moves the dialog; choosing a tab leaves it there
  Press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(dialog->tbsOptions()->currentIndex(), 1);
  Press(Qt::Key_Tab, Qt::ControlModifier);
  Press(Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(form.SelectedTab(), 1) << "wraps after the last tab";
  ExpectPageShown(0);
  EXPECT_EQ(dialog->pos(), QPoint(20, 30));
}

TEST_F(OptionsDialogTest, ATabClickShowsThatTabsPage) {
  form.AddTab("Second", "");
  Press(Qt::Key_Tab, Qt::ControlModifier);
  ExpectPageShown(1);
  QTabBar* bar = dialog->tbsOptions()->tabBar();
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
  EXPECT_EQ(form.SelectedTab(), 1);
  ExpectPageShown(0);
}

TEST_F(OptionsDialogTest, OkStoresTheBoxTickedClearedOrGrayedAndUnloads) {
  // Clicks on the box: one ticks it, two gray it, three clear it again.
  const struct {
    int clicks;
    Qt::CheckState state;
    std::optional<int> stored;
  } steps[] = {
      {1, Qt::Checked, 1},          {2, Qt::PartiallyChecked, 1}, {0, Qt::Unchecked, 0},
      {2, Qt::PartiallyChecked, 0}, {3, Qt::Unchecked, 0},        {1, Qt::Checked, 1},
  };
  for (const auto& step : steps) {
    if (!dialog) {
      dialog = new OptionsDialog(form, QSize(1280, 1024));
      dialog->show();
    }
    EXPECT_EQ(dialog->Check1()->checkState(), Qt::Unchecked) << "each opening starts cleared";
    for (int i = 0; i < step.clicks; ++i) QTest::mouseClick(dialog->Check1(), Qt::LeftButton);
    EXPECT_EQ(dialog->Check1()->checkState(), step.state);
    QTest::mouseClick(dialog->cmdOK(), Qt::LeftButton);
    EXPECT_EQ(form.iShowCounts(), step.stored) << step.clicks;
    EXPECT_FALSE(form.Loaded());
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(dialog->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(dialog) << "an unloaded dialog goes away";
  }
}

TEST_F(OptionsDialogTest, CancelEscAndClosingUnloadWithoutStoringAndApplyKeepsItOpen) {
  QTest::mouseClick(dialog->Check1(), Qt::LeftButton);
  dialog->cmbNumberDecks()->setCurrentIndex(4);
  EXPECT_EQ(form.cmbNumberDecksText(), "1");
  QTest::mouseClick(dialog->cmdApply(), Qt::LeftButton);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_TRUE(form.Loaded());
  EXPECT_EQ(dialog->Check1()->checkState(), Qt::Checked);
  EXPECT_EQ(form.iShowCounts(), std::nullopt);

  for (int way = 0; way < 3; ++way) {
    if (!dialog) {
      dialog = new OptionsDialog(form, QSize(1280, 1024));
      dialog->show();
      dialog->activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
      QTest::mouseClick(dialog->Check1(), Qt::LeftButton);
    }
    if (way == 0) QTest::mouseClick(dialog->cmdCancel(), Qt::LeftButton);
    if (way == 1) Press(Qt::Key_Escape);
    if (way == 2) dialog->close();
    EXPECT_FALSE(form.Loaded()) << way;
    EXPECT_FALSE(dialog->isVisible()) << way;
    EXPECT_EQ(form.iShowCounts(), std::nullopt) << way;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(dialog) << way;
  }
}

TEST(OptionsKeyMapTest, MapsQtKeysToTheFormsKeyCodesAndShiftStates) {
  EXPECT_EQ(KeyCodeOf(Qt::Key_Tab), kKeyTab);
  EXPECT_EQ(KeyCodeOf(Qt::Key_Backtab), kKeyTab);
  EXPECT_EQ(KeyCodeOf(Qt::Key_A), 'A');
  EXPECT_EQ(KeyCodeOf(Qt::Key_F1), 0);
  EXPECT_EQ(ShiftStateOf(Qt::ControlModifier), kCtrlMask);
  EXPECT_EQ(ShiftStateOf(Qt::ControlModifier | Qt::ShiftModifier), kCtrlMask | kShiftMask);
  EXPECT_EQ(ShiftStateOf(Qt::AltModifier | Qt::KeypadModifier), kAltMask);
}

}  // namespace
}  // namespace vorpeth::view
