#pragma once

#include <QDialog>
#include <functional>

#include "platform/form.h"

class QCloseEvent;

namespace vorpeth::view {

// The window flags of the small dialogs: a fixed border, a title and a close button, no minimise
// or maximise button, and a tool window so that it stays out of the taskbar.
Qt::WindowFlags DialogWindowFlags();

// A modeless window without an owner that shows a Qt-free form and follows the form's unload.
// Esc runs `escape`, the form's Esc handler; closing the window unloads the form. When the form
// unloads itself the window hides, tells `unloaded` and deletes itself later; a window destroyed
// while its form is loaded unloads the form first. The form must outlive the window. `flags` are
// the window's flags: DialogWindowFlags() for a small dialog, Qt::Window for a window of its own.
class FormDialog : public QDialog {
  Q_OBJECT

 public:
  FormDialog(Form& form, std::function<void()> escape, Qt::WindowFlags flags);
  ~FormDialog() override;

  bool Unloaded() const { return unloaded_; }

 signals:
  void unloaded();

 public slots:
  void reject() override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void OnUnload();

  Form& form_;
  std::function<void()> escape_;
  bool unloaded_ = false;
};

}  // namespace vorpeth::view
