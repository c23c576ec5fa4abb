#include "dialogs/frm_options.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace vorpeth {

namespace ol = options_layout;

frmOptions::frmOptions() { ResetControls(); }

void frmOptions::ResetControls() {
  left_ = ol::kForm.Left;
  top_ = ol::kForm.Top;
  caption_ = std::string(ol::kCaption);
  tabs_ = {OptionsTab{std::string(ol::kTabCaption), std::string(ol::kTabToolTip)}};
  selectedTab_ = 1;
  for (int i = 0; i < ol::kPages; ++i) {
    const bool first = i == 0;
    pages_[i] = OptionsPage{TwipsRect{first ? ol::kPageShownLeft : ol::kPageHiddenLeft,
                                      ol::kPageTop, ol::kPageWidth, ol::kPageHeight},
                            first};
  }
  check1_ = kUnchecked;
  cmbText_ = std::string(ol::kCmbNumberDecksText);
  cmbItems_.assign(std::begin(ol::kCmbNumberDecksItems), std::end(ol::kCmbNumberDecksItems));
}

void frmOptions::Form_Load(int screenWidth, int screenHeight) {
  ResetControls();
  loaded_ = true;
  left_ = (screenWidth - ol::kForm.Width) / 2;
  top_ = (screenHeight - ol::kForm.Height) / 2;
}

void frmOptions::Form_KeyDown(int KeyCode, int Shift) {
  if (KeyCode != kKeyTab || Shift != kCtrlMask) return;
  const int count = static_cast<int>(tabs_.size());
  SelectTab(selectedTab_ == count ? 1 : selectedTab_ + 1);
}

void frmOptions::tbsOptions_Click() {
  const int count = static_cast<int>(tabs_.size());
  for (int i = 0; i < count; ++i) {
    OptionsPage& page = pages_.at(i);
    const bool shown = i == selectedTab_ - 1;
    page.Place.Left = shown ? ol::kPageShownLeft : ol::kPageHiddenLeft;
    page.Enabled = shown;
  }
}

void frmOptions::cmdOK_Click() {
  if (check1_ == kChecked) iShowCounts_ = 1;
  if (check1_ == kUnchecked) iShowCounts_ = 0;
  Form_Unload();
}

void frmOptions::cmdCancel_Click() { Form_Unload(); }

void frmOptions::cmdApply_Click() {}

void frmOptions::Form_Unload() {
  if (!loaded_) return;
  loaded_ = false;
  // A copy, so that the listener may replace itself while it runs.
  if (auto listener = unloadListener_) listener();
}

void frmOptions::SetCheck1(int value) {
  if (value != kUnchecked && value != kChecked && value != kGrayed) {
    throw std::out_of_range("frmOptions::SetCheck1: no check box value " + std::to_string(value));
  }
  check1_ = value;
}

void frmOptions::SetCmbNumberDecksText(std::string text) { cmbText_ = std::move(text); }

void frmOptions::SelectTab(int index) {
  if (index < 1 || index > static_cast<int>(tabs_.size())) {
    throw std::out_of_range("frmOptions::SelectTab: no tab " + std::to_string(index));
  }
  selectedTab_ = index;
  tbsOptions_Click();
}

void frmOptions::AddTab(std::string caption, std::string toolTipText) {
  if (tabs_.size() >= pages_.size()) {
    throw std::out_of_range("frmOptions::AddTab: no page for tab " +
                            std::to_string(tabs_.size() + 1));
  }
  tabs_.push_back(OptionsTab{std::move(caption), std::move(toolTipText)});
}

const OptionsPage& frmOptions::picOptions(int index) const {
  if (index < 0 || index >= static_cast<int>(pages_.size())) {
    throw std::out_of_range("frmOptions::picOptions: no page " + std::to_string(index));
  }
  return pages_[index];
}

void frmOptions::SetUnloadListener(std::function<void()> listener) {
  unloadListener_ = std::move(listener);
}

}  // namespace vorpeth
