#pragma once

#include <QSize>
#include <array>

#include "qtsupport/form_dialog.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;

namespace vorpeth {
class frmOptions;
}

namespace vorpeth::view {

// The Options dialog on screen: modeless, without an owner. It builds the widgets from the
// layout table, runs the form's Form_Load, copies the form into the widgets after every event
// and forwards keys, clicks and input to the form's handlers. Esc presses Cancel.
class OptionsDialog : public FormDialog {
  Q_OBJECT

 public:
  // `screen` is the size, in pixels, of the screen to centre on (the primary screen if empty).
  explicit OptionsDialog(frmOptions& form, QSize screen = {});

  QTabWidget* tbsOptions() const { return tbsOptions_; }
  QWidget* picOptions(int index) const;   // 0 to 3
  QGroupBox* fraSample(int index) const;  // 1 to 4
  QLabel* Label1() const { return label1_; }
  QComboBox* cmbNumberDecks() const { return cmbNumberDecks_; }
  QLabel* Label2() const { return label2_; }
  QCheckBox* Check1() const { return check1_; }
  QPushButton* cmdOK() const { return cmdOK_; }
  QPushButton* cmdCancel() const { return cmdCancel_; }
  QPushButton* cmdApply() const { return cmdApply_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowForm();

  frmOptions& form_;
  bool showing_ = false;
  QPoint screenOrigin_;
  QPoint placed_;  // where the form last put the dialog; the user may move it from there

  QTabWidget* tbsOptions_ = nullptr;
  std::array<QWidget*, 4> picOptions_{};
  std::array<QGroupBox*, 4> fraSample_{};
  QLabel* label1_ = nullptr;
  QComboBox* cmbNumberDecks_ = nullptr;
  QLabel* label2_ = nullptr;
  QCheckBox* check1_ = nullptr;
  QPushButton* cmdOK_ = nullptr;
  QPushButton* cmdCancel_ = nullptr;
  QPushButton* cmdApply_ = nullptr;
};

// The key code and shift state that Form_KeyDown handlers take, for a Qt key event.
int KeyCodeOf(int qtKey);
int ShiftStateOf(Qt::KeyboardModifiers modifiers);

}  // namespace vorpeth::view
