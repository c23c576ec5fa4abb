#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/dialog_layout.h"
#include "platform/form.h"

namespace vorpeth {

// Key code and shift states as key handlers receive them.
inline constexpr int kKeyTab = 9;
inline constexpr int kShiftMask = 1;
inline constexpr int kCtrlMask = 2;
inline constexpr int kAltMask = 4;

// Values of a check box.
inline constexpr int kUnchecked = 0;
inline constexpr int kChecked = 1;
inline constexpr int kGrayed = 2;

// One page of the tab strip: where it lies in the dialog and whether it takes input.
struct OptionsPage {
  TwipsRect Place;
  bool Enabled = false;
};

struct OptionsTab {
  std::string Caption;
  std::string ToolTipText;
};

// The Options dialog's state and handlers, free of any windowing toolkit. The object outlives
// each opening of the dialog: Form_Load puts every control back as designed, while iShowCounts
// keeps the value stored by the last OK. The trainer reads nothing from it.
class frmOptions : public Form {
 public:
  frmOptions();

  // Loads the dialog afresh and centres it on a screen of the given size, in twips.
  void Form_Load(int screenWidth, int screenHeight);
  // A key going down anywhere in the dialog, seen before the control that has the focus:
  // Ctrl+Tab selects the next tab, after the last one the first.
  void Form_KeyDown(int KeyCode, int Shift);
  // Shows the page of the selected tab and hides the others.
  void tbsOptions_Click();
  // Stores the check box in iShowCounts (a grayed box leaves it as it was) and unloads.
  void cmdOK_Click();
  void cmdCancel_Click();  // also the Esc key
  void cmdApply_Click();   // does nothing
  // Unloads the dialog: its view goes away; the next opening loads it afresh. Does nothing when
  // the dialog is not loaded.
  void Form_Unload();
  // The window's unload, as every form is driven: the designed Form_Unload.
  void Unload() override { Form_Unload(); }

  // The user's input, as the controls report it.
  void SetCheck1(int value);  // kUnchecked, kChecked or kGrayed; anything else throws
  void SetCmbNumberDecksText(std::string text);
  // Selects tab `index` (from 1), as a click on it or code does, and raises the strip's click.
  void SelectTab(int index);
  // Adds a tab at the end of the strip, as the strip's collection allows; one per page at most.
  void AddTab(std::string caption, std::string toolTipText);

  bool Loaded() const { return loaded_; }
  int Left() const { return left_; }  // twips on the screen
  int Top() const { return top_; }
  const std::string& Caption() const { return caption_; }
  const std::vector<OptionsTab>& Tabs() const { return tabs_; }
  int SelectedTab() const { return selectedTab_; }  // from 1
  const OptionsPage& picOptions(int index) const;   // 0 to 3
  int Check1() const { return check1_; }
  const std::string& cmbNumberDecksText() const { return cmbText_; }
  const std::vector<std::string>& cmbNumberDecksItems() const { return cmbItems_; }
  // 1 if the box was ticked at the last OK, 0 if cleared; empty until the first OK.
  std::optional<int> iShowCounts() const { return iShowCounts_; }

  // Told when the dialog unloads itself, so that its view can go.
  void SetUnloadListener(std::function<void()> listener) override;

 private:
  void ResetControls();

  bool loaded_ = false;
  int left_ = 0;
  int top_ = 0;
  std::string caption_;
  std::vector<OptionsTab> tabs_;
  int selectedTab_ = 1;
  std::array<OptionsPage, options_layout::kPages> pages_{};
  int check1_ = kUnchecked;
  std::string cmbText_;
  std::vector<std::string> cmbItems_;
  std::optional<int> iShowCounts_;
  std::function<void()> unloadListener_;
};

}  // namespace vorpeth
