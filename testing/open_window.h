#pragma once

// For view tests that open a window as the user finds it and close it again.

#include <QCoreApplication>
#include <QEvent>
#include <QTest>
#include <QWidget>

namespace vorpeth::testing {

// Shows `window` and makes it the active window; false if it never became active.
inline bool ShowActive(QWidget* window) {
  window->show();
  window->activateWindow();
  return QTest::qWaitForWindowActive(window);
}

// Deletes `window`, and with it whatever it left for deferred deletion.
inline void DeleteNow(QWidget* window) {
  delete window;
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace vorpeth::testing
