#include "qtsupport/qt_services.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "testing/message_box_watch.h"

namespace vorpeth::view {
namespace {

TEST(QtAlertTest, ShowsTheTextInABoxWithOneOkButtonAndReturnsWhenClosed) {
  QString title, text;
  QList<QAbstractButton*> buttons;
  QMessageBox::Icon icon = QMessageBox::Warning;
  bool okWithoutIcon = false;
  testing::MessageBoxWatch watch([&](QMessageBox& box) {
    title = box.windowTitle();
    text = box.text();
    buttons = box.buttons();
    icon = box.icon();
    if (QAbstractButton* ok = box.button(QMessageBox::Ok)) {
      okWithoutIcon = ok->icon().isNull();
      QTest::mouseClick(ok, Qt::LeftButton);
    }
  });
  QtAlert().Show("Vorpeth", "System Information Is Unavailable At This Time");
  ASSERT_TRUE(watch.Found()) << "no message box showed up";
  EXPECT_EQ(title, "Vorpeth");
  EXPECT_EQ(text, "System Information Is Unavailable At This Time");
  EXPECT_EQ(buttons.size(), 1);
  EXPECT_EQ(icon, QMessageBox::NoIcon);
  EXPECT_TRUE(okWithoutIcon) << "the OK button carries no picture";
}

}  // namespace
}  // namespace vorpeth::view
