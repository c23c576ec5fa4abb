#pragma once

#include <QPixmap>

#include "qtsupport/form_dialog.h"

class QLabel;
class QPushButton;

namespace vorpeth {
class frmAbout;
}

namespace vorpeth::view {

// The About box on screen: modeless, without an owner. It builds the widgets from the layout
// table, runs the form's Form_Load, shows the form's texts and forwards the buttons to the
// form's handlers. Esc presses OK.
class AboutDialog : public FormDialog {
  Q_OBJECT

 public:
  explicit AboutDialog(frmAbout& form);

  QLabel* picIcon() const { return picIcon_; }
  QLabel* lblTitle() const { return lblTitle_; }
  QLabel* lblVersion() const { return lblVersion_; }
  QLabel* lblDescription() const { return lblDescription_; }
  QWidget* Line1(int index) const;  // 0 white, 1 grey
  QLabel* lblDisclaimer() const { return lblDisclaimer_; }
  QPushButton* cmdOK() const { return cmdOK_; }
  QPushButton* cmdSysInfo() const { return cmdSysInfo_; }

 private:
  void ShowForm();

  frmAbout& form_;

  QLabel* picIcon_ = nullptr;
  QLabel* lblTitle_ = nullptr;
  QLabel* lblVersion_ = nullptr;
  QLabel* lblDescription_ = nullptr;
  QWidget* line1_[2] = {};
  QLabel* lblDisclaimer_ = nullptr;
  QPushButton* cmdOK_ = nullptr;
  QPushButton* cmdSysInfo_ = nullptr;
};

// The 32 x 32 picture the box shows beside its title, from the embedded resources.
// Drawn for a screen of `devicePixelRatio` device pixels a pixel, 32 x 32 logical pixels at every
// ratio (64 x 64 device pixels at 2).
QPixmap AboutIcon(qreal devicePixelRatio = 1.0);

}  // namespace vorpeth::view
