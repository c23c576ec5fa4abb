#include "qtsupport/form_dialog.h"

#include <QCloseEvent>
#include <utility>

#include "qtsupport/fonts.h"

namespace vorpeth::view {

Qt::WindowFlags DialogWindowFlags() {
  return Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
         Qt::MSWindowsFixedSizeDialogHint;
}

FormDialog::FormDialog(Form& form, std::function<void()> escape, Qt::WindowFlags flags)
    : QDialog(nullptr), form_(form), escape_(std::move(escape)) {
  setWindowFlags(flags);
  setFont(DialogFont());
  setModal(false);
  form_.SetUnloadListener([this] { OnUnload(); });
}

FormDialog::~FormDialog() {
  if (!unloaded_) {
    form_.SetUnloadListener(nullptr);
    form_.Unload();
  }
}

void FormDialog::reject() {
  if (!unloaded_) escape_();
}

void FormDialog::closeEvent(QCloseEvent* event) {
  event->accept();
  if (!unloaded_) form_.Unload();
}

void FormDialog::OnUnload() {
  unloaded_ = true;
  form_.SetUnloadListener(nullptr);
  hide();
  emit unloaded();
  deleteLater();
}

}  // namespace vorpeth::view
