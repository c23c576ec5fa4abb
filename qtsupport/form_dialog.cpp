#include "qtsupport/form_dialog.h"

#include <QCloseEvent>
#include <utility>

#include "qtsupport/fonts.h"

namespace vorpeth::view {

Qt::WindowFlags DialogWindowFlags() {
  return Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
         Qt::MSWindowsFixedSizeDialogHint;
}

FormDialog::FormDialog(std::function<void()> escape, std::function<void()> unload,
                       std::function<void(std::function<void()>)> listen)
    : QDialog(nullptr),
      escape_(std::move(escape)),
      unload_(std::move(unload)),
      listen_(std::move(listen)) {
  setWindowFlags(DialogWindowFlags());
  setFont(DialogFont());
  setModal(false);
  listen_([this] { OnUnload(); });
}

FormDialog::~FormDialog() {
  if (!unloaded_) {
    listen_(nullptr);
    unload_();
  }
}

void FormDialog::reject() {
  if (!unloaded_) escape_();
}

void FormDialog::closeEvent(QCloseEvent* event) {
  event->accept();
  if (!unloaded_) unload_();
}

void FormDialog::OnUnload() {
  unloaded_ = true;
  listen_(nullptr);
  hide();
  emit unloaded();
  deleteLater();
}

}  // namespace vorpeth::view
