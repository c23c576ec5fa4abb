#include "dialogs/view/dialog_manager.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>

#include "dialogs/view/about_dialog.h"
#include "dialogs/view/options_dialog.h"
#include "platform/system/testing/fake_services.h"

namespace vorpeth::view {
namespace {

// The top-level dialogs that are still on screen.
int VisibleDialogs() {
  int count = 0;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->isVisible() && (qobject_cast<OptionsDialog*>(w) || qobject_cast<AboutDialog*>(w))) {
      ++count;
    }
  }
  return count;
}

class DialogManagerTest : public ::testing::Test {
 protected:
  void TearDown() override {
    dialogs.CloseAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  MemoryRegistry registry;
  testing::FakeFileSystem files;
  testing::FakeLauncher launcher;
  testing::FakeAlert alert;
  DialogManager dialogs{registry, files, launcher, alert};
};

TEST_F(DialogManagerTest, OpeningTwiceGivesOneDialogBroughtToTheFront) {
  dialogs.OpenOptions();
  OptionsDialog* first = dialogs.OptionsView();
  ASSERT_NE(first, nullptr);
  first->Check1()->setCheckState(Qt::Checked);
  dialogs.OpenOptions();
  EXPECT_EQ(dialogs.OptionsView(), first);
  EXPECT_EQ(first->Check1()->checkState(), Qt::Checked) << "not loaded again";
  EXPECT_TRUE(QTest::qWaitForWindowActive(first));

  dialogs.OpenAbout();
  AboutDialog* about = dialogs.AboutView();
  ASSERT_NE(about, nullptr);
  dialogs.OpenAbout();
  EXPECT_EQ(dialogs.AboutView(), about);
  EXPECT_EQ(VisibleDialogs(), 2);

  // The About box in front, then Options opened again: Options comes to the front.
  about->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(about));
  ASSERT_FALSE(first->isActiveWindow());
  dialogs.OpenOptions();
  EXPECT_TRUE(QTest::qWaitForWindowActive(first)) << "the Options dialog comes to the front";
  EXPECT_FALSE(about->isActiveWindow());
  EXPECT_EQ(VisibleDialogs(), 2);
}

TEST_F(DialogManagerTest, DialogsAreModelessWithoutAnOwner) {
  QPushButton other("Deal");
  int clicks = 0;
  QObject::connect(&other, &QPushButton::clicked, [&] { ++clicks; });
  other.show();
  dialogs.OpenOptions();
  dialogs.OpenAbout();
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_EQ(dialogs.OptionsView()->parentWidget(), nullptr);
  EXPECT_EQ(dialogs.AboutView()->parentWidget(), nullptr);
  QTest::mouseClick(&other, Qt::LeftButton);
  EXPECT_EQ(clicks, 1);
}

TEST_F(DialogManagerTest, AReopenedOptionsDialogIsClearedButTheStoredValueStays) {
  dialogs.OpenOptions();
  QTest::mouseClick(dialogs.OptionsView()->Check1(), Qt::LeftButton);
  QTest::mouseClick(dialogs.OptionsView()->cmdOK(), Qt::LeftButton);
  EXPECT_EQ(dialogs.OptionsView(), nullptr);
  EXPECT_EQ(dialogs.Options().iShowCounts(), 1);
  EXPECT_EQ(VisibleDialogs(), 0);

  dialogs.OpenOptions();
  ASSERT_NE(dialogs.OptionsView(), nullptr);
  EXPECT_EQ(dialogs.OptionsView()->Check1()->checkState(), Qt::Unchecked);
  EXPECT_EQ(dialogs.Options().iShowCounts(), 1);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_NE(dialogs.OptionsView(), nullptr) << "the old view going does not take the new one";
  EXPECT_EQ(VisibleDialogs(), 1);
}

TEST_F(DialogManagerTest, CloseAllClosesEveryOpenDialog) {
  dialogs.OpenOptions();
  dialogs.OpenAbout();
  dialogs.CloseAll();
  EXPECT_EQ(dialogs.OptionsView(), nullptr);
  EXPECT_EQ(dialogs.AboutView(), nullptr);
  EXPECT_EQ(VisibleDialogs(), 0);
  EXPECT_FALSE(dialogs.Options().Loaded());
  EXPECT_FALSE(dialogs.About().Loaded());
  dialogs.CloseAll();  // nothing open: nothing to do

  auto manager = std::make_unique<DialogManager>(registry, files, launcher, alert);
  manager->OpenAbout();
  manager.reset();
  EXPECT_EQ(VisibleDialogs(), 0) << "the manager going closes its dialogs";
}

}  // namespace
}  // namespace vorpeth::view
