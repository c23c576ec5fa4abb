#pragma once

#include <QDialog>
#include <QFont>
#include <QSize>
#include <array>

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
// and forwards keys, clicks and input to the form's handlers. When the form unloads itself the
// dialog hides, tells `unloaded` and deletes itself later.
class OptionsDialog : public QDialog {
  Q_OBJECT

 public:
  // `screen` is the size, in pixels, of the screen to centre on (the primary screen if empty).
  explicit OptionsDialog(frmOptions& form, QSize screen = {});
  ~OptionsDialog() override;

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

 signals:
  void unloaded();

 public slots:
  void reject() override;  // Esc presses Cancel

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void ShowForm();
  void OnUnload();

  frmOptions& form_;
  bool unloaded_ = false;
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

// The window flags of both dialogs: a fixed border, a title and a close button, no minimise or
// maximise button, and a tool window so that it stays out of the taskbar.
Qt::WindowFlags DialogWindowFlags();

// The font of both dialogs: 8-point Arial (Liberation Sans, which has its metrics, where Arial is
// missing). The layout's places are made for a font of that size.
QFont DialogFont();

}  // namespace vorpeth::view
