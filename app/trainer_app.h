#pragma once

#include <functional>
#include <memory>

#include "platform/random_source.h"
#include "trainer/frm_bj_main.h"

class QAction;

namespace vorpeth {
class StrategyForm;
}
namespace vorpeth::drill {
class CountDrill;
}

namespace vorpeth::view {
class DialogManager;
class DrillWindow;
class StrategyWindow;
class TrainerWindow;
}  // namespace vorpeth::view

namespace vorpeth::app {

// Names the running application after the program's own version information and gives it its
// icon. Needs a QApplication.
void SetUpApplication();

// How the program ends: by default it leaves the event loop at once.
using EndFunction = std::function<void()>;

// The program's composition: the Qt services, the trainer's logic, its window and the dialogs.
// Needs a QApplication. The window is loaded (Form_Load has run) but not yet shown.
class TrainerApp final : public TrainerHost {
 public:
  explicit TrainerApp(std::shared_ptr<RandomSource> random = MakeClockRandom(),
                      EndFunction end = {});
  ~TrainerApp() override;

  view::TrainerWindow& window();
  frmBJMain& form();
  view::DialogManager& dialogs();

  void OpenOptions() override;
  void OpenAbout() override;
  // "Count Drill..." in the Tools menu: opens the drill window unless it is open, then brings it
  // to the front. The drill and its session record live as long as the program.
  void OpenCountDrill();
  QAction* szCountDrill() const { return szCountDrill_; }
  // The open drill window, or nullptr.
  view::DrillWindow* drillView() const;
  drill::CountDrill& drill() { return *drill_; }
  // "Strategy..." in the Tools menu, below Count Drill: opens the Strategy window unless it is
  // open, then brings it to the front. Its rules stay for the next opening.
  void OpenStrategy();
  QAction* szStrategy() const { return szStrategy_; }
  // The open Strategy window, or nullptr.
  view::StrategyWindow* strategyView() const;
  // Closes any open dialog and the window, then ends the program; later calls do nothing.
  void EndProgram() override;
  bool ending() const { return ending_; }

 private:
  struct Dialogs;
  EndFunction end_;
  bool ending_ = false;
  std::unique_ptr<frmBJMain> form_;
  std::unique_ptr<Dialogs> dialogs_;
  std::unique_ptr<view::TrainerWindow> window_;
  std::unique_ptr<drill::CountDrill> drill_;
  struct DrillView;
  std::unique_ptr<DrillView> drillView_;
  QAction* szCountDrill_ = nullptr;
  struct StrategyView;
  std::unique_ptr<StrategyView> strategyView_;
  QAction* szStrategy_ = nullptr;
};

}  // namespace vorpeth::app
