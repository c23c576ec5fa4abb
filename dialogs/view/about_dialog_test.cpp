#include "dialogs/view/about_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "dialogs/frm_about.h"
#include "platform/system/desktop_system_info.h"
#include "platform/system/testing/fake_services.h"
#include "testing/open_window.h"

namespace vorpeth::view {
namespace {

class AboutDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dialog = new AboutDialog(form);
    ASSERT_TRUE(testing::ShowActive(dialog));
  }
  void TearDown() override { testing::DeleteNow(dialog); }

  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = dialog->focusWidget() != nullptr ? dialog->focusWidget() : dialog.data();
    QTest::keyClick(target, key, modifiers);
  }

  void ExpectUnloaded() {
    EXPECT_FALSE(form.Loaded());
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(dialog->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(dialog);
  }

  MemoryRegistry registry;
  testing::FakeFileSystem files;
  testing::FakeLauncher launcher;
  testing::FakeAlert alert;
  frmAbout form{registry, files, launcher, alert};
  QPointer<AboutDialog> dialog;
};

TEST_F(AboutDialogTest, ShowsTheDesignedLayoutWithTheProgramsNameAndVersion) {
  EXPECT_EQ(dialog->windowTitle(), "About Vorpeth");
  EXPECT_EQ(dialog->size(), QSize(382, 237));
  EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
  EXPECT_EQ(dialog->pos(), QPoint(156, 129));
  EXPECT_FALSE(dialog->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(dialog->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(dialog->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
  EXPECT_EQ(dialog->parentWidget(), nullptr);
  EXPECT_FALSE(dialog->isModal());

  EXPECT_EQ(dialog->picIcon()->geometry(), QRect(16, 16, 36, 36));
  EXPECT_EQ(dialog->picIcon()->pixmap().size(), QSize(32, 32));
  EXPECT_EQ(dialog->picIcon()->contentsRect().size(), QSize(32, 32)) << "the box fits the icon";

  const struct {
    QLabel* label;
    QRect place;
    QString text;
  } labels[] = {
      {dialog->lblTitle(), {64, 16, 259, 32}, "Vorpeth"},
      {dialog->lblVersion(), {70, 52, 259, 15}, "Version 1.0.0"},
      {dialog->lblDescription(),
       {70, 75, 259, 78},
       "Vorpeth v1.0 - Practice your black jack card counting anytime!  Cycle through shoe after "
       "shoe as you sharpen your blackjack skillz."},
      {dialog->lblDisclaimer(),
       {17, 175, 258, 55},
       "Warning: neither Orlanek nor the maker's web site gives any warranty or guarantee of any "
       "kind with this software program."},
  };
  for (const auto& l : labels) {
    EXPECT_EQ(l.label->geometry(), l.place) << l.text.toStdString();
    EXPECT_EQ(l.label->text(), l.text);
  }
  EXPECT_TRUE(dialog->lblDescription()->wordWrap());
  EXPECT_TRUE(dialog->lblDisclaimer()->wordWrap());

  EXPECT_EQ(dialog->Line1(1)->geometry(), QRect(6, 163, 371, 1));
  EXPECT_EQ(dialog->Line1(0)->geometry(), QRect(7, 164, 370, 2));
  EXPECT_EQ(dialog->cmdOK()->geometry(), QRect(283, 176, 84, 23));
  EXPECT_EQ(dialog->cmdOK()->text(), "OK");
  EXPECT_TRUE(dialog->cmdOK()->isDefault());
  EXPECT_EQ(dialog->cmdSysInfo()->geometry(), QRect(284, 205, 83, 23));
  EXPECT_EQ(dialog->cmdSysInfo()->text(), "&System Info...");
}

TEST_F(AboutDialogTest, DrawsAnEtchedSeparatorAndTheIcon) {
  const QImage image = dialog->grab().toImage();
  for (int x : {10, 200, 370}) {
    EXPECT_EQ(QColor(image.pixel(x, 163)), QColor(128, 128, 128)) << x;
    EXPECT_EQ(QColor(image.pixel(x, 164)), QColor(Qt::white)) << x;
    EXPECT_EQ(QColor(image.pixel(x, 165)), QColor(Qt::white)) << x;
    EXPECT_NE(QColor(image.pixel(x, 166)), QColor(Qt::white)) << x;
  }
  // The icon sits inside the two-pixel sunken border, at its natural size.
  const QImage icon = AboutIcon().toImage();
  ASSERT_FALSE(icon.isNull());
  int compared = 0;
  for (int y = 0; y < icon.height(); y += 3) {
    for (int x = 0; x < icon.width(); x += 3) {
      if (qAlpha(icon.pixel(x, y)) != 255) continue;
      EXPECT_EQ(image.pixel(18 + x, 18 + y), icon.pixel(x, y)) << x << "," << y;
      ++compared;
    }
  }
  EXPECT_GT(compared, 50);
}

TEST_F(AboutDialogTest, EnterAndEscPressOk) {
  Press(Qt::Key_Return);
  ExpectUnloaded();

  dialog = new AboutDialog(form);
  dialog->show();
  dialog->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
  EXPECT_TRUE(form.Loaded());
  Press(Qt::Key_Escape);
  ExpectUnloaded();

  dialog = new AboutDialog(form);
  dialog->show();
  QTest::mouseClick(dialog->cmdOK(), Qt::LeftButton);
  ExpectUnloaded();
  EXPECT_TRUE(launcher.started.empty());
}

TEST_F(AboutDialogTest, AltSAndTheButtonStartTheProgramTheRegistryNames) {
  registry.SetString(kHkeyLocalMachine, kSystemInfoKey, kSystemInfoValue, "/opt/tools/info");
  Press(Qt::Key_S, Qt::AltModifier);
  // A mnemonic presses its button the way a click does, shown down for a moment first.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !launcher.started.empty(); }, 2000));
  EXPECT_EQ(launcher.started, std::vector<std::string>{"/opt/tools/info"});
  QTest::mouseClick(dialog->cmdSysInfo(), Qt::LeftButton);
  EXPECT_EQ(launcher.started.size(), 2u);
  EXPECT_TRUE(alert.shown.empty());
  EXPECT_TRUE(dialog->isVisible()) << "the box stays open";
}

TEST_F(AboutDialogTest, WithoutTheProgramTheButtonSaysSoOnce) {
  QTest::mouseClick(dialog->cmdSysInfo(), Qt::LeftButton);
  ASSERT_EQ(alert.shown.size(), 1u);
  EXPECT_EQ(alert.shown[0].Title, "Vorpeth");
  EXPECT_EQ(alert.shown[0].Text, "System Information Is Unavailable At This Time");
  EXPECT_TRUE(dialog->isVisible());
}

}  // namespace
}  // namespace vorpeth::view
