#pragma once

#include <functional>
#include <memory>

#include "platform/random_source.h"
#include "progress/store.h"
#include "trainer/frm_bj_main.h"

class QAction;
class QWidget;

namespace vorpeth {
class StrategyForm;
}
namespace vorpeth::drill {
class CountDrill;
struct Attempt;
}

namespace vorpeth::view {
class DialogManager;
class DrillWindow;
class ProgressWindow;
class StrategyCardsWindow;
class StrategyWindow;
class TableWindow;
class TrainerWindow;
}  // namespace vorpeth::view

namespace vorpeth::app {

// Names the running application after the program's own version information and gives it its
// icon. Needs a QApplication.
void SetUpApplication();
// The names alone, which the data folder is named after. Needs a QCoreApplication.
void SetUpApplicationNames();

// How the program ends: by default it leaves the event loop at once.
using EndFunction = std::function<void()>;

// The program's composition: the Qt services, the trainer's logic, its window and the dialogs.
// Needs a QApplication. The window is loaded (Form_Load has run) but not yet shown.
class TrainerApp final : public TrainerHost {
 public:
  // Each graded drill attempt is kept in `history` (by default a store in memory: main passes the
  // user's history file), stamped by `clock` (by default the system's).
  explicit TrainerApp(std::shared_ptr<RandomSource> random = MakeClockRandom(),
                      EndFunction end = {},
                      std::unique_ptr<progress::ProgressStore> history = nullptr,
                      std::shared_ptr<progress::WallClock> clock = nullptr);
  ~TrainerApp() override;

  view::TrainerWindow& window();
  frmBJMain& form();
  view::DialogManager& DialogViews();

  void OpenOptions() override;
  void OpenAbout() override;
  // "Count Drill..." in the Tools menu: opens the drill window unless it is open, then brings it
  // to the front. The drill and its session record live as long as the program.
  void OpenCountDrill();
  QAction* szCountDrill() const { return szCountDrill_; }
  // "Table Play..." beside it: opens the Table Play window unless it is open, then brings it to
  // the front. The window keeps its own sitting, dealt from a shoe of its own.
  void OpenTablePlay();
  QAction* szTablePlay() const { return szTablePlay_; }
  view::TableWindow* tableView() const;
  // The open drill window, or nullptr.
  view::DrillWindow* OpenDrillWindow() const;
  drill::CountDrill& Drill() { return *drill_; }
  // "Strategy..." in the Tools menu, below Count Drill: opens the Strategy window unless it is
  // open, then brings it to the front. Its rules stay for the next opening.
  void OpenStrategy();
  QAction* szStrategy() const { return szStrategy_; }
  // The open Strategy window, or nullptr.
  view::StrategyWindow* OpenStrategyWindow() const;
  // "Progress..." in the Tools menu: opens the Progress window unless it is open, then brings it
  // to the front.
  void OpenProgress();
  QAction* szProgress() const { return szProgress_; }
  view::ProgressWindow* OpenProgressWindow() const;
  progress::ProgressStore& History() { return *history_; }
  // "Strategy Cards..." in the Tools menu: the strategy flash cards, opened once and brought to
  // the front; each answer is kept in the history.
  void OpenStrategyCards();
  QAction* szStrategyCards() const { return szStrategyCards_; }
  view::StrategyCardsWindow* OpenStrategyCardsWindow() const;
  // Tells the user what they must know about the history (moved aside, nothing kept), once.
  void ShowHistoryNotice(const std::string& notice);
  // Closes any open dialog and the window, then ends the program; later calls do nothing.
  void EndProgram() override;
  bool Ending() const { return ending_; }

 private:
  // Shows a tool window and brings it to the front; the first time, fitted and placed.
  void ShowTool(QWidget* window, bool opening);
  struct Dialogs;
  EndFunction end_;
  bool ending_ = false;
  std::unique_ptr<frmBJMain> form_;
  std::unique_ptr<Dialogs> dialogs_;
  std::unique_ptr<view::TrainerWindow> window_;
  std::unique_ptr<progress::ProgressStore> history_;
  std::shared_ptr<progress::WallClock> clock_;
  bool toldWriteFailure_ = false;
  std::unique_ptr<drill::CountDrill> drill_;
  struct DrillView;
  std::unique_ptr<DrillView> drillView_;
  QAction* szCountDrill_ = nullptr;
  struct StrategyView;
  std::unique_ptr<StrategyView> strategyView_;
  QAction* szStrategy_ = nullptr;
  QAction* szTablePlay_ = nullptr;
  QAction* szProgress_ = nullptr;
  QAction* szStrategyCards_ = nullptr;
  std::shared_ptr<RandomSource> cardRandom_ = MakeClockRandom();
  void KeepAttempt(const drill::Attempt& attempt);
};

}  // namespace vorpeth::app
