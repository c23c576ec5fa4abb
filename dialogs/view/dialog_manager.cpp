#include "dialogs/view/dialog_manager.h"

#include "dialogs/view/about_dialog.h"
#include "dialogs/view/options_dialog.h"

namespace vorpeth::view {

namespace {

void BringToFront(QWidget* dialog) {
  dialog->show();
  dialog->raise();
  dialog->activateWindow();
}

}  // namespace

DialogManager::DialogManager(Registry& registry, FileSystem& files, ProgramLauncher& launcher,
                             Alert& alert, QObject* parent)
    : QObject(parent), about_(registry, files, launcher, alert) {}

DialogManager::~DialogManager() { CloseAll(); }

void DialogManager::OpenOptions() {
  if (!optionsView_) {
    optionsView_ = new OptionsDialog(options_);
    connect(optionsView_, &OptionsDialog::unloaded, this, [this] { optionsView_ = nullptr; });
  }
  BringToFront(optionsView_);
}

void DialogManager::OpenAbout() {
  if (!aboutView_) {
    aboutView_ = new AboutDialog(about_);
    connect(aboutView_, &AboutDialog::unloaded, this, [this] { aboutView_ = nullptr; });
  }
  BringToFront(aboutView_);
}

void DialogManager::CloseAll() {
  delete optionsView_;
  delete aboutView_;
}

}  // namespace vorpeth::view
