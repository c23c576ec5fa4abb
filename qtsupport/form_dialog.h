#pragma once

#include <QDialog>
#include <functional>

class QCloseEvent;

namespace vorpeth::view {

// The window flags of the dialogs: a fixed border, a title and a close button, no minimise or
// maximise button, and a tool window so that it stays out of the taskbar.
Qt::WindowFlags DialogWindowFlags();

// A modeless dialog without an owner that shows a Qt-free form and follows the form's unload.
// Esc runs the form's Esc handler; closing the window unloads the form. When the form unloads
// itself the dialog hides, tells `unloaded` and deletes itself later; a dialog destroyed while
// its form is loaded unloads the form first. The form must outlive the dialog.
//
// A form is anything with SetUnloadListener(std::function<void()>) and Form_Unload().
class FormDialog : public QDialog {
  Q_OBJECT

 public:
  template <class Form>
  FormDialog(Form& form, void (Form::*escape)())
      : FormDialog([&form, escape] { (form.*escape)(); }, [&form] { form.Form_Unload(); },
                   [&form](std::function<void()> listener) {
                     form.SetUnloadListener(std::move(listener));
                   }) {}
  ~FormDialog() override;

  bool Unloaded() const { return unloaded_; }

 signals:
  void unloaded();

 public slots:
  void reject() override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  FormDialog(std::function<void()> escape, std::function<void()> unload,
             std::function<void(std::function<void()>)> listen);
  void OnUnload();

  std::function<void()> escape_;
  std::function<void()> unload_;
  std::function<void(std::function<void()>)> listen_;
  bool unloaded_ = false;
};

}  // namespace vorpeth::view
