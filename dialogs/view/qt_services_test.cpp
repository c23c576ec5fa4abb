#include "dialogs/view/qt_services.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace vorpeth::view {
namespace {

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
