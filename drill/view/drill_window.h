#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "qtsupport/form_dialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QShortcut;
class QSpinBox;
class QTableWidget;
class QTimer;
class QWidget;

namespace vorpeth {
class Alert;
namespace drill {
class CountDrill;
}
}  // namespace vorpeth

namespace vorpeth::view {

class Announcer;
class Voice;
class DiscardTrayWidget;
class RecordPlotWidget;

// The Count Drill window: the settings, the table with the cards or the question, the answer
// field, the verdict and the session's record as a table and a plot. It copies the drill's
// values into the widgets and forwards keys and clicks to it; the drill decides everything.
//
// Keys: F5 or Enter on Start starts, Space (or Enter on Next Cards) deals the next cards, digits,
// the minus sign and the decimal separator type the answer and Enter grades it, F8 says the
// cards again, Esc stops, and with nothing running Esc closes. Each card dealt (its rank alone)
// and each question and verdict is spoken once, after the focus has moved to the control needed
// next: by a notification for screen readers, whose pace is then held at what they can follow,
// or by the program's own voice, which the next cards wait for.
class DrillWindow : public FormDialog {
  Q_OBJECT

 public:
  // Shows `drill` (which must outlive the window); failures to save are told through `alert`.
  DrillWindow(drill::CountDrill& drill, Alert& alert);
  ~DrillWindow() override;

  // The program's own voice, which speaks what the window announces when "Speak the cards" is
  // on; the countdown then waits for each word to end. By default the system's voice.
  void SetVoice(std::unique_ptr<Voice> voice);
  Voice* voice() const { return voice_.get(); }

  // Whether a screen reader listens, asked at each Start; by default whether Qt's accessibility
  // has a client (QAccessible::isActive).
  void SetScreenReaderProbe(std::function<bool()> probe) { screenReader_ = std::move(probe); }

  // Where "Save as CSV..." writes; by default a file dialog. An empty path saves nothing.
  void SetFileChooser(std::function<QString()> chooser) { chooseFile_ = std::move(chooser); }
  // Where the file dialog opens: count-drill.csv in the folder of the last save, or the first
  // time in the user's documents folder (their home folder when there is none).
  QString SaveStartPath() const;
  // Writes the record to `path` as CSV; a failure is told through the alert. True when written.
  bool SaveRecordTo(const QString& path);

  // The widgets, for tests.
  QComboBox* DrillChoice() const { return drillChoice_; }
  QComboBox* SystemChoice() const { return systemChoice_; }
  QSpinBox* Decks() const { return decks_; }
  QSpinBox* CardsAtOnce() const { return cardsAtOnce_; }
  QSpinBox* HoldBack() const { return holdBack_; }
  QComboBox* PaceChoice() const { return paceChoice_; }
  QCheckBox* Adaptive() const { return adaptive_; }
  QCheckBox* OwnPace() const { return ownPace_; }
  QCheckBox* OwnVoice() const { return ownVoice_; }
  QComboBox* ConventionChoice() const { return conventionChoice_; }
  QComboBox* EstimateChoice() const { return estimateChoice_; }
  QCheckBox* ShowCardsLeft() const { return showLeft_; }
  QLabel* CardView(int index) const { return cards_.at(static_cast<std::size_t>(index)); }
  QLabel* Question() const { return question_; }
  DiscardTrayWidget* Tray() const { return tray_; }
  QLabel* Prompt() const { return prompt_; }
  QLineEdit* AnswerField() const { return answer_; }
  QPushButton* StartButton() const { return start_; }
  QPushButton* NextButton() const { return next_; }
  QPushButton* StopButton() const { return stop_; }
  QLabel* Status() const { return status_; }
  QTableWidget* RecordTable() const { return table_; }
  RecordPlotWidget* Plot() const { return plot_; }
  QPushButton* SaveButton() const { return save_; }
  QPushButton* CloseButton() const { return close_; }
  QTimer* DealTimer() const { return timer_; }
  // What a screen reader is told last: the cards just dealt, or the verdict.
  Announcer* AnnouncerWidget() const { return announcer_; }
  // Says the attempt's cards again (F8).
  static constexpr Qt::Key kRepeatKey = Qt::Key_F8;
  // The scale the window is drawn at (see qtsupport/appearance.h).
  double Scale() const { return scale_; }

 protected:
  // A new font (the system's, or a larger text size) widens the record's columns: the table makes
  // room for them again.
  void changeEvent(QEvent* event) override;

 private:
  void CreateSettings(QWidget* box);
  void ShowModel();
  void ShowRecord();
  void FitRecordColumns();
  void Announce(QWidget* focusTarget);
  QWidget* FocusTarget() const;
  void SaveAsCsv();
  void StartAttempt();
  void ApplyAppearance();
  // The voice has said the last word: the next cards come once the pace's interval is over.
  void VoiceSpoken();
  bool Speaks() const;

  drill::CountDrill& drill_;
  Alert& alert_;
  std::function<QString()> chooseFile_;
  bool showing_ = false;
  std::size_t recordShown_ = 0;
  std::uint64_t announced_ = 0;
  std::unique_ptr<Voice> voice_;
  std::function<bool()> screenReader_;
  QElapsedTimer shownAt_;  // since the last cards were shown, while the voice speaks them
  double scale_ = 1.0;
  QWidget* tableFrame_ = nullptr;  // the green table
  QWidget* lastTarget_ = nullptr;

  QComboBox* drillChoice_ = nullptr;
  QComboBox* systemChoice_ = nullptr;
  QSpinBox* decks_ = nullptr;
  QSpinBox* cardsAtOnce_ = nullptr;
  QSpinBox* holdBack_ = nullptr;
  QComboBox* paceChoice_ = nullptr;
  QCheckBox* adaptive_ = nullptr;
  QCheckBox* ownPace_ = nullptr;
  QCheckBox* ownVoice_ = nullptr;
  QComboBox* conventionChoice_ = nullptr;
  QComboBox* estimateChoice_ = nullptr;
  QCheckBox* showLeft_ = nullptr;
  std::array<QLabel*, 6> cards_{};
  int plotted_ = -1;  // the drill the plot shows
  QLabel* question_ = nullptr;
  DiscardTrayWidget* tray_ = nullptr;
  QLabel* prompt_ = nullptr;
  QLineEdit* answer_ = nullptr;
  QPushButton* start_ = nullptr;
  QPushButton* next_ = nullptr;
  QPushButton* stop_ = nullptr;
  QLabel* status_ = nullptr;
  QTableWidget* table_ = nullptr;
  RecordPlotWidget* plot_ = nullptr;
  QPushButton* save_ = nullptr;
  QPushButton* close_ = nullptr;
  QTimer* timer_ = nullptr;
  Announcer* announcer_ = nullptr;
  QShortcut* startKey_ = nullptr;
  QShortcut* nextKey_ = nullptr;
  QShortcut* repeatKey_ = nullptr;
};

}  // namespace vorpeth::view
