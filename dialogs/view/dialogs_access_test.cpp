// The dialogs as a screen reader and a keyboard user meet them.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QFontMetrics>
#include <QScreen>
#include <utility>
#include <vector>

#include "dialogs/frm_about.h"
#include "dialogs/frm_options.h"
#include "dialogs/view/about_dialog.h"
#include "dialogs/view/options_dialog.h"
#include "qtsupport/appearance.h"
#include "qtsupport/qt_services.h"
#include "platform/system/registry.h"
#include "platform/system/testing/fake_services.h"
#include "resources/resource_paths.h"
#include "testing/message_box_watch.h"
#include "testing/open_window.h"
#include "testing/unnamed_widgets.h"

namespace vorpeth::view {
namespace {

QAccessibleInterface* Access(QObject* object) {
  return QAccessible::queryAccessibleInterface(object);
}

class OptionsAccessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dialog = new OptionsDialog(form, QSize(1280, 1024));
    ASSERT_TRUE(testing::ShowActive(dialog));
  }
  void TearDown() override { testing::DeleteNow(dialog); }
  frmOptions form;
  QPointer<OptionsDialog> dialog;
};

TEST_F(OptionsAccessTest, TheDeckChoiceIsLabelledNumberOfDecks) {
  QAccessibleInterface* combo = Access(dialog->cmbNumberDecks());
  // Labelled by "Number of Decks" (and, as everything in it, by its frame "Options").
  QStringList labels;
  for (const auto& [label, relation] : combo->relations(QAccessible::Label)) {
    labels << label->text(QAccessible::Name);
  }
  EXPECT_TRUE(labels.contains("Number of Decks")) << labels.join(", ").toStdString();
  EXPECT_EQ(dialog->cmbNumberDecks()->accessibleName(), "Number of Decks");
  EXPECT_EQ(combo->text(QAccessible::Value), "8");
}

TEST_F(OptionsAccessTest, OnlyTheShownPageIsReportedAsShowing) {
  EXPECT_FALSE(Access(dialog->picOptions(0))->state().invisible);
  EXPECT_FALSE(Access(dialog->fraSample(1))->state().invisible);
  for (int i = 1; i < 4; ++i) {
    EXPECT_TRUE(Access(dialog->picOptions(i))->state().invisible) << i;
    EXPECT_TRUE(Access(dialog->fraSample(i + 1))->state().invisible) << i;
  }
  QTest::keyClick(dialog->focusWidget(), Qt::Key_Tab, Qt::ControlModifier);  // the one tab again
  EXPECT_FALSE(Access(dialog->picOptions(0))->state().invisible);
  EXPECT_TRUE(Access(dialog->picOptions(1))->state().invisible);
}

TEST_F(OptionsAccessTest, EverythingInTheDialogHasAName) {
  EXPECT_EQ(testing::UnnamedWidgets(dialog.get()), QStringList{});
}

TEST_F(OptionsAccessTest, ReturnAndEnterPressNoButtonButTheFocusedOne) {
  dialog->Check1()->setCheckState(Qt::Checked);
  for (QWidget* focus :
       {static_cast<QWidget*>(dialog->cmbNumberDecks()), static_cast<QWidget*>(dialog->Check1()),
        static_cast<QWidget*>(dialog->cmdApply())}) {
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
      focus->setFocus();
      QTest::keyClick(QApplication::focusWidget(), key,
                      key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
      EXPECT_TRUE(form.Loaded()) << focus->metaObject()->className();
      EXPECT_TRUE(dialog->isVisible());
    }
  }
  EXPECT_FALSE(form.iShowCounts().has_value()) << "OK was not pressed";
  dialog->cmdOK()->setFocus();
  QTest::keyClick(dialog->cmdOK(), Qt::Key_Return);
  EXPECT_FALSE(form.Loaded());
  EXPECT_EQ(form.iShowCounts(), 1);
}

TEST_F(OptionsAccessTest, EscStillPressesCancel) {
  dialog->Check1()->setCheckState(Qt::Checked);
  QTest::keyClick(dialog->cmbNumberDecks(), Qt::Key_Escape);
  EXPECT_FALSE(form.Loaded());
  EXPECT_FALSE(form.iShowCounts().has_value());
}

// The real message box: after it is closed, the keyboard is back in the About box that asked,
// not in another window of the program.
TEST(AboutAccessTest, AfterTheSystemInfoMessageTheFocusReturnsToTheAboutBox) {
  QWidget trainer;  // the program's main window, open behind the box
  trainer.setWindowTitle("trainer");
  auto* button = new QPushButton("Deal", &trainer);
  trainer.show();
  QApplication::setActiveWindow(&trainer);
  button->setFocus();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&trainer));

  MemoryRegistry registry;  // no system information program anywhere
  testing::FakeFileSystem files;
  testing::FakeLauncher launcher;
  QtAlert alert;
  frmAbout form{registry, files, launcher, alert};
  QPointer<AboutDialog> about = new AboutDialog(form);
  about->show();
  about->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(about));

  QString said;
  testing::MessageBoxWatch watch([&](QMessageBox& box) {
    said = box.text();
    QTest::keyClick(&box, Qt::Key_Return);
  });
  about->cmdSysInfo()->setFocus();
  QTest::keyClick(about->cmdSysInfo(), Qt::Key_Space);
  EXPECT_TRUE(watch.Found()) << "no message box showed up";
  EXPECT_EQ(said, "System Information Is Unavailable At This Time");
  EXPECT_EQ(Access(about->picIcon())->text(QAccessible::Name), "Vorpeth");
  EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == about.data(); }, 2000));
  EXPECT_EQ(QApplication::focusWidget(), about->cmdSysInfo());
  delete about;
}

TEST(AboutAccessTest, EverythingInTheBoxHasAName) {
  MemoryRegistry registry;
  testing::FakeFileSystem files;
  testing::FakeLauncher launcher;
  testing::FakeAlert alert;
  frmAbout form{registry, files, launcher, alert};
  AboutDialog about(form);
  about.show();
  EXPECT_EQ(testing::UnnamedWidgets(&about), QStringList{});
}

TEST(AboutIconTest, IsDrawnForTheScreensDensityAt32By32LogicalPixels) {
  for (const int scale : {1, 2, 3}) {
    const QPixmap icon = AboutIcon(scale);
    EXPECT_EQ(icon.size(), QSize(32 * scale, 32 * scale));
    EXPECT_EQ(icon.deviceIndependentSize().toSize(), QSize(32, 32));
    QImage drawn =
        QImage(AboutIconPath(scale)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    drawn.setDevicePixelRatio(scale);
    EXPECT_EQ(icon.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), drawn);
  }
  EXPECT_EQ(AboutIcon(1.5).size(), QSize(48, 48));
}

// Larger text draws each dialog larger as a whole, its buttons' captions whole, inside the screen;
// at 100% it is as designed.
TEST(DialogsTextScaleTest, TheDialogsGrowAsAWholeWithTheTextAndFitTheScreen) {
  frmOptions optionsForm;
  MemoryRegistry registry;
  testing::FakeFileSystem files;
  testing::FakeLauncher launcher;
  QtAlert alert;
  frmAbout aboutForm{registry, files, launcher, alert};
  std::vector<std::pair<QSize, QRect>> designed;
  for (const double scale : {1.0, 2.0}) {
    Appearance::Instance().SetUserTextScale(scale);
    QPointer<OptionsDialog> options = new OptionsDialog(optionsForm, QSize(1920, 1200));
    QPointer<AboutDialog> about = new AboutDialog(aboutForm);
    int index = 0;
    for (const auto& [dialog, button] :
         {std::pair<QWidget*, QPushButton*>{options, options->cmdCancel()},
          std::pair<QWidget*, QPushButton*>{about, about->cmdSysInfo()}}) {
      dialog->show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
      SCOPED_TRACE(dialog->metaObject()->className());
      if (scale == 1.0) {
        designed.emplace_back(dialog->size(), button->geometry());
      } else {
        EXPECT_EQ(dialog->size(), designed[index].first * 2);
        EXPECT_EQ(button->geometry(), Scaled(designed[index].second, 2.0));
      }
      EXPECT_LE(QFontMetrics(button->font()).horizontalAdvance(button->text()) + 2, button->width());
      const QRect area = dialog->screen()->availableGeometry();
      EXPECT_TRUE(area.contains(QRect(dialog->pos(), dialog->size())));
      ++index;
    }
    testing::DeleteNow(options);
    testing::DeleteNow(about);
  }
  Appearance::Instance().SetUserTextScale(1.0);
}

}  // namespace
}  // namespace vorpeth::view
