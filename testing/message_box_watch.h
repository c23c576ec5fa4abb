#pragma once

// For tests of code that shows a modal message box and waits in it.

#include <QApplication>
#include <QMessageBox>
#include <QObject>
#include <QTimer>
#include <functional>
#include <utility>

namespace vorpeth::testing {

// Looks, every 10 ms for ten seconds from its making, for a message box on screen, and hands the
// first one found to `answer` while the code under test waits in it. A box that `answer` leaves
// open is closed all the same, so that a failed check cannot leave the test waiting for ever.
class MessageBoxWatch {
 public:
  explicit MessageBoxWatch(std::function<void(QMessageBox&)> answer) : answer_(std::move(answer)) {
    QObject::connect(&poll_, &QTimer::timeout, [this] { Look(); });
    poll_.start(10);
  }

  // Whether a box showed up.
  bool Found() const { return found_; }

 private:
  void Look() {
    QMessageBox* box = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (auto* shown = qobject_cast<QMessageBox*>(widget); shown && shown->isVisible()) box = shown;
    }
    if (box == nullptr) {
      if (++polls_ > 1000) poll_.stop();
      return;
    }
    poll_.stop();
    found_ = true;
    answer_(*box);
    if (box->isVisible()) box->done(0);
  }

  std::function<void(QMessageBox&)> answer_;
  QTimer poll_;
  int polls_ = 0;
  bool found_ = false;
};

}  // namespace vorpeth::testing
