#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "table/table_session.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QTimer;

namespace vorpeth::view {

class Announcer;
class HandView;

// The Table Play window: the table (the dealer and each seat's hands, drawn with the trainer's
// card pictures), the bankroll and the bet, one button per play with its key on it, the verdict
// line, the count check, and the settings. It copies the session's shown table into the widgets
// and forwards keys and clicks to the session; the session decides everything.
//
// Keys, anywhere outside the settings: Up and Down raise and lower the bet by one table minimum,
// Enter deals (and goes on after a stop or a shoe's summary), H hit, S stand, D double, P split,
// R surrender, I take insurance or even money, N decline it; in a count check, type the count and
// press Enter. Tab reaches every button, and Space presses the one with the focus. Esc closes
// the window, as Close does.
class TableWindow : public QWidget {
  Q_OBJECT

 public:
  // `clock` paces the dealing; `seed` seeds the shoe (0: from the clock).
  explicit TableWindow(std::shared_ptr<Clock> clock = MakeSteadyClock(), std::uint64_t seed = 0);
  ~TableWindow() override;

  table::TableSession& Session() { return *session_; }
  // Starts a new sitting with these settings; a bad setting is shown on the verdict line and the
  // sitting goes on as it was. True when applied.
  bool Apply(const table::TableSettings& settings);
  table::TableSettings SettingsFromControls() const;
  // Told of each shoe's summary at its shuffle, whatever sitting the settings start.
  void SetShoeListener(std::function<void(const table::TableSettings&, const table::ShoeSummary&)> listener);

  // The widgets, for tests.
  QPushButton* Button(Action action) const { return play_[static_cast<std::size_t>(action)]; }
  QPushButton* DealButton() const { return deal_; }
  QPushButton* InsureButton() const { return insure_; }
  QPushButton* DeclineButton() const { return decline_; }
  QPushButton* ContinueButton() const { return continue_; }
  QPushButton* ApplyButton() const { return apply_; }
  QPushButton* UndoButton() const { return undo_; }
  // Beside Apply: which settings shown are not yet in force, or that all are.
  QLabel* PendingNote() const { return pending_; }
  // The settings whose controls differ from the table's, by their names on screen.
  QStringList PendingSettings() const;
  QLineEdit* SpreadField() const { return spread_; }
  QPushButton* CloseButton() const { return close_; }
  QLineEdit* CountAnswer() const { return countAnswer_; }
  QLabel* Verdict() const { return verdict_; }
  QLabel* Summary() const { return summary_; }
  QLabel* Money() const { return money_; }
  // "Dealer", then "Dealer: 17" once the dealer's hand has a total.
  QLabel* DealerTotal() const { return dealerTotal_; }
  HandView* DealerHand() const { return dealer_; }
  const std::vector<HandView*>& SeatHands(int seat) const { return seatHands_.at(static_cast<std::size_t>(seat)); }
  QLabel* SeatName(int seat) const { return seatNames_.at(static_cast<std::size_t>(seat)); }
  Announcer* announcer() const { return announcer_; }
  QTimer* DealTimer() const { return timer_; }
  QWidget* PlayArea() const { return playArea_; }
  QWidget* Felt() const { return felt_; }
  QScrollArea* Scroller() const { return scroller_; }

  // Copies the session onto the screen and schedules the next event.
  void Refresh();

 private:
  void Insure(bool take);
  void ChangeBet(int units);
  void BuildTable();
  void BuildSettings(QWidget* box);
  // Sets every settings control to `settings`.
  void ShowSettings(const table::TableSettings& settings);
  void ShowPending();
  void FitTextFields();
  // Text Size and High Contrast: the fonts, the cards and the cloth.
  void ApplyAppearance();
  void OnTimer();
  void Act(Action action);
  void DealOrContinue();
  void SubmitCount();

  std::shared_ptr<Clock> clock_;
  std::uint64_t seed_;
  std::unique_ptr<table::TableSession> session_;
  std::function<void(const table::TableSettings&, const table::ShoeSummary&)> shoeListener_;

  double scale_ = 1.0;
  QWidget* content_ = nullptr;  // inside the scroll area
  QSize contentSize_;           // the content's size hint at the last refresh
  QScrollArea* scroller_ = nullptr;
  QWidget* playArea_ = nullptr;
  QWidget* felt_ = nullptr;
  HandView* dealer_ = nullptr;
  QLabel* dealerTotal_ = nullptr;
  std::vector<QLabel*> seatNames_;
  std::vector<std::vector<HandView*>> seatHands_;
  QLabel* money_ = nullptr;
  QLabel* verdict_ = nullptr;
  QLabel* summary_ = nullptr;
  QLabel* countQuestion_ = nullptr;
  QLineEdit* countAnswer_ = nullptr;
  std::array<QPushButton*, kActions> play_{};
  QPushButton* insure_ = nullptr;
  QPushButton* decline_ = nullptr;
  QPushButton* deal_ = nullptr;
  QPushButton* continue_ = nullptr;
  QPushButton* betDown_ = nullptr;
  QPushButton* betUp_ = nullptr;
  std::array<QPushButton*, 3> chips_{};
  QPushButton* clearBet_ = nullptr;
  QTimer* timer_ = nullptr;
  Announcer* announcer_ = nullptr;

  // Settings.
  QSpinBox* decks_ = nullptr;
  QComboBox* soft17_ = nullptr;
  QCheckBox* das_ = nullptr;
  QComboBox* doubling_ = nullptr;
  QCheckBox* surrender_ = nullptr;
  QSpinBox* splitHands_ = nullptr;
  QCheckBox* resplitAces_ = nullptr;
  QCheckBox* hitSplitAces_ = nullptr;
  QComboBox* peek_ = nullptr;
  QComboBox* payout_ = nullptr;
  QSpinBox* seats_ = nullptr;
  QSpinBox* playerSeat_ = nullptr;
  QDoubleSpinBox* penetration_ = nullptr;
  QComboBox* system_ = nullptr;
  QComboBox* rounding_ = nullptr;
  QComboBox* indices_ = nullptr;
  QLineEdit* spread_ = nullptr;
  QSpinBox* tableMin_ = nullptr;
  QSpinBox* tableMax_ = nullptr;
  QSpinBox* bankroll_ = nullptr;
  QCheckBox* stopOnMistake_ = nullptr;
  QComboBox* countChecks_ = nullptr;
  QComboBox* pace_ = nullptr;
  QPushButton* apply_ = nullptr;
  QPushButton* undo_ = nullptr;
  QLabel* pending_ = nullptr;
  bool showingSettings_ = false;
  QPushButton* close_ = nullptr;
};

// One hand's cards, overlapped as a dealer lays them, drawn at the screen's pixel density, and
// below them the hand's stake in chips; a doubled hand's last card lies sideways across it and a
// second chip as large stands beside the first. Its accessible name says the cards and the total.
class HandView : public QWidget {
  Q_OBJECT

 public:
  // `step` is how much of each card the next leaves showing; `stakes`: a row for the chips.
  explicit HandView(QWidget* parent, int step = 16, bool stakes = true);
  // `stake` in dollars, the whole of it after a double; 0 shows no chip.
  void SetHand(const std::vector<CardCode>& cards, const QString& description, bool active, bool doubled = false,
               std::int32_t stake = 0);
  const std::vector<CardCode>& Cards() const { return cards_; }
  QSize sizeHint() const override;
  // Draws the cards `scale` times their designed size (the window's text scale).
  void SetScale(double scale);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // The card's picture turned a quarter to the right, kept for the next paint.
  const QPixmap* Sideways(CardCode card, qreal ratio);

  std::vector<CardCode> cards_;
  bool active_ = false;
  bool doubled_ = false;
  std::int32_t stake_ = 0;
  int step_;
  bool stakes_;
  double scale_ = 1.0;
  QPixmap sideways_;
  CardCode sidewaysCard_ = kNoCard;
  qreal sidewaysRatio_ = 0;
};

}  // namespace vorpeth::view
