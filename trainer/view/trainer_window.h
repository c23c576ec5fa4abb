#pragma once

#include <QMainWindow>
#include <QFont>
#include <array>
#include <string>
#include <vector>

#include "platform/twips.h"

class QAction;
class QLabel;
class QShowEvent;
class QLineEdit;
class QMenu;
class QPushButton;
class QWidget;

namespace vorpeth {
class frmBJMain;
}

namespace vorpeth::view {

class Announcer;

// The trainer window on screen. It builds the widgets from the layout table, copies the
// display model of frmBJMain into them whenever the model changes, and forwards clicks, menu
// items and closing to the model's handlers. It decides nothing itself.
//
// A screen reader finds every element under an accessible name: each card slot names its card
// and its place, each count its role, the two displays the titles beside them, which are linked
// to what they title. After Deal, Show Counts and ReShuffle it hears a summary of what changed,
// spoken by a notification that has no look of its own.
//
// Keys: Return and keypad Enter press the focused button, as Space does; F5 presses Deal, F6
// Show Counts and F7 ReShuffle from anywhere in the window; F8 says the last announcement again;
// F10 opens the menus. They draw nothing
// on screen.
class TrainerWindow : public QMainWindow {
  Q_OBJECT

 public:
  // Loads the window: builds the widgets and runs the model's Form_Load.
  explicit TrainerWindow(frmBJMain& form, QWidget* parent = nullptr);
  ~TrainerWindow() override;

  // The widgets, by the names of the elements they show, for tests.
  QWidget* Frame1() const { return frame1_; }
  QLabel* Label2() const { return label2_; }
  QLabel* Card(int index) const;      // 1 to 16
  QLabel* lblCount(int index) const;  // 0 to 11
  QLineEdit* txtCardsLeft() const { return txtCardsLeft_; }
  QLineEdit* txtCardsLeftbyDecks() const { return txtCardsLeftbyDecks_; }
  QLabel* lblCardsLeft() const { return lblCardsLeft_; }
  QLabel* Label1() const { return label1_; }
  QPushButton* cmdDealBoard() const { return cmdDealBoard_; }
  QPushButton* cmdShuffle() const { return cmdShuffle_; }
  QPushButton* cmdShowCounts() const { return cmdShowCounts_; }
  QPushButton* cmdClose() const { return cmdClose_; }
  QAction* szExit() const { return szExit_; }
  QAction* szOptions() const { return szOptions_; }
  QAction* szAbout2() const { return szAbout2_; }
  // The Tools menu, where the program may add tools of its own below the designed items.
  QMenu* szTools() const { return szTools_; }
  // What a screen reader was last told, as the notification that told it.
  Announcer* AnnouncerWidget() const { return announcer_; }
  // The scale the window is drawn at: 1 as designed; the text scale (see qtsupport/appearance.h),
  // made smaller where the window would not fit the free area of its screen.
  double Scale() const { return scale_; }

  // The window-wide keys of the three table buttons.
  static constexpr Qt::Key kDealKey = Qt::Key_F5;
  static constexpr Qt::Key kShowCountsKey = Qt::Key_F6;
  static constexpr Qt::Key kReShuffleKey = Qt::Key_F7;
  // Opens the menu bar's first menu.
  static constexpr Qt::Key kMenuKey = Qt::Key_F10;
  // Says the last announcement again.
  static constexpr Qt::Key kSayAgainKey = Qt::Key_F8;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void CreateTable();
  void CreateCountArea();
  void CreateActions();
  void CreateMenus();
  void ShowModel();
  // Draws the window at the scale and in the colours the appearance asks for and its screen
  // allows. At scale 1 in plain colours everything is as designed.
  void ApplyAppearance();
  // Runs the model's handler and tells a screen reader what it changed.
  void Press(void (frmBJMain::*handler)(), std::string (*summary)(const frmBJMain&));

  frmBJMain& form_;
  bool followsScreen_ = false;
  qreal shownRatio_ = 1.0;  // the device pixel ratio the card pictures were chosen for
  double scale_ = 1.0;
  double shownScale_ = 1.0;  // the scale the card pictures were chosen for
  // Every designed element with its place and designed font, drawn again at each scale.
  struct Placed {
    QWidget* widget;
    TwipsRect place;
    QFont font;
  };
  std::vector<Placed> placed_;

  QWidget* client_ = nullptr;
  QWidget* frame1_ = nullptr;
  QLabel* label2_ = nullptr;
  std::array<QLabel*, 16> card_{};
  std::array<int, 16> shownPicture_{};
  std::array<QLabel*, 12> lblCount_{};
  QLabel* lblCardsLeft_ = nullptr;
  QLineEdit* txtCardsLeft_ = nullptr;
  QLabel* label1_ = nullptr;
  QLineEdit* txtCardsLeftbyDecks_ = nullptr;
  QPushButton* cmdDealBoard_ = nullptr;
  QPushButton* cmdShuffle_ = nullptr;
  QPushButton* cmdShowCounts_ = nullptr;
  QPushButton* cmdClose_ = nullptr;
  QAction* szExit_ = nullptr;
  QAction* szOptions_ = nullptr;
  QAction* szAbout2_ = nullptr;
  QMenu* szTools_ = nullptr;
  Announcer* announcer_ = nullptr;
};

}  // namespace vorpeth::view
