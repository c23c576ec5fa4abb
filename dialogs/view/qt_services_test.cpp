#include "dialogs/view/qt_services.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>

namespace vorpeth::view {
namespace {

namespace fs = std::filesystem;

TEST(QtLauncherTest, StartsAProgramByItsPathExactlyAsGiven) {
  const fs::path folder =
      fs::temp_directory_path() / ("vorpeth launcher " + std::to_string(getpid()));
  fs::create_directories(folder);
  // A name a shell would split, quote or run in two.
  const fs::path program = folder / "sys info; touch pwned 'q' \"r\"";
  const fs::path marker = folder / "ran";
  {
    std::ofstream script(program);
    script << "#!/bin/sh\ntouch '" << marker.string() << "'\n";
  }
  fs::permissions(program, fs::perms::owner_all);

  QtLauncher launcher;
  ASSERT_TRUE(launcher.Start(program.string()));
  EXPECT_TRUE(QTest::qWaitFor([&] { return fs::exists(marker); }, 10000));
  EXPECT_FALSE(fs::exists(folder / "pwned")) << "no shell saw the name";
  EXPECT_FALSE(fs::exists(fs::current_path() / "pwned"));

  EXPECT_FALSE(launcher.Start((folder / "missing").string()));
  EXPECT_FALSE(launcher.Start(folder.string())) << "a folder is no program";
  EXPECT_FALSE(launcher.Start(""));
  fs::remove_all(folder);
}

// Looks for the alert's box while Show() waits in it, reads it and closes it. A box that never
// shows up is reported, and a box is closed even when what it shows is wrong, so that a failing
// check cannot leave Show() waiting for ever.
TEST(QtAlertTest, ShowsTheTextInABoxWithOneOkButtonAndReturnsWhenClosed) {
  QString title, text;
  QList<QAbstractButton*> buttons;
  QMessageBox::Icon icon = QMessageBox::Warning;
  bool found = false;
  bool okWithoutIcon = false;
  QTimer poll;
  int polls = 0;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QMessageBox* box = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (auto* b = qobject_cast<QMessageBox*>(w); b != nullptr && b->isVisible()) box = b;
    }
    if (box == nullptr) {
      if (++polls > 1000) poll.stop();  // ten seconds
      return;
    }
    poll.stop();
    found = true;
    title = box->windowTitle();
    text = box->text();
    buttons = box->buttons();
    icon = box->icon();
    QAbstractButton* ok = box->button(QMessageBox::Ok);
    if (ok == nullptr) {
      box->done(0);
      return;
    }
    okWithoutIcon = ok->icon().isNull();
    QTest::mouseClick(ok, Qt::LeftButton);
  });
  poll.start(10);
  QtAlert().Show("Vorpeth", "System Information Is Unavailable At This Time");
  poll.stop();
  ASSERT_TRUE(found) << "no message box showed up";
  EXPECT_EQ(title, "Vorpeth");
  EXPECT_EQ(text, "System Information Is Unavailable At This Time");
  EXPECT_EQ(buttons.size(), 1);
  EXPECT_EQ(icon, QMessageBox::NoIcon);
  EXPECT_TRUE(okWithoutIcon) << "the OK button carries no picture";
}

}  // namespace
}  // namespace vorpeth::view
