#pragma once

#include <QObject>
#include <QPointer>

#include "dialogs/frm_about.h"
#include "dialogs/frm_options.h"
#include "dialogs/view/about_dialog.h"
#include "dialogs/view/options_dialog.h"

namespace vorpeth::view {

// Opens the two dialogs for the trainer: at most one of each at a time, modeless and without an
// owner. Opening a dialog that is open only brings it to the front. The forms live as long as
// the manager, so the value the Options dialog stores outlasts each opening. The services must
// outlive the manager.
class DialogManager : public QObject {
  Q_OBJECT

 public:
  DialogManager(Registry& registry, FileSystem& files, ProgramLauncher& launcher, Alert& alert,
                QObject* parent = nullptr);
  ~DialogManager() override;  // closes what is open

  void OpenOptions();
  void OpenAbout();
  // Closes every open dialog at once, as the program ends.
  void CloseAll();

  // The open dialogs, or nullptr.
  OptionsDialog* OptionsView() const { return optionsView_; }
  AboutDialog* AboutView() const { return aboutView_; }
  const frmOptions& Options() const { return options_; }
  const frmAbout& About() const { return about_; }

 private:
  frmOptions options_;
  frmAbout about_;
  QPointer<OptionsDialog> optionsView_;
  QPointer<AboutDialog> aboutView_;
};

}  // namespace vorpeth::view
