#pragma once

// Every place, size and fixed text of the two dialogs, in twips as they are drawn (15 twips make
// one logical pixel). Places of controls inside a frame or page are relative to that container;
// the dialogs' own sizes are their client areas.

#include <cstdint>
#include <string_view>

#include "platform/twips.h"

namespace vorpeth {

// A straight line from (X1, Y1) to (X2, Y2) in twips, WidthPixels wide, in colour 0xRRGGBB.
struct TwipsLine {
  int X1;
  int Y1;
  int X2;
  int Y2;
  std::uint32_t Rgb;
  int WidthPixels;
};

namespace options_layout {

inline constexpr TwipsRect kForm{2565, 1500, 6120, 4935};
inline constexpr std::string_view kCaption = "Options";

inline constexpr TwipsRect kTabStrip{120, 120, 5895, 4245};
inline constexpr std::string_view kTabCaption = "General";
inline constexpr std::string_view kTabToolTip = "Set Options for Decks";

// The pages picOptions(0) to (3) lie on top of each other; a page is shown at kPageShownLeft and
// hidden far off the dialog at kPageHiddenLeft.
inline constexpr int kPages = 4;
inline constexpr int kPageShownLeft = 210;
inline constexpr int kPageHiddenLeft = -20000;
inline constexpr int kPageTop = 480;
inline constexpr int kPageWidth = 5685;
inline constexpr int kPageHeight = 3780;

// In page 0.
inline constexpr TwipsRect kFraSample1{120, 360, 5295, 2985};
inline constexpr std::string_view kFraSample1Caption = "Options";
// In fraSample1.
inline constexpr TwipsRect kLabel1{240, 360, 1455, 255};
inline constexpr std::string_view kLabel1Caption = "Number of Decks";
inline constexpr TwipsRect kCmbNumberDecks{1680, 360, 615, 315};
inline constexpr std::string_view kCmbNumberDecksText = "8";
inline constexpr std::string_view kCmbNumberDecksItems[] = {"8", "6", "4", "2", "1"};
inline constexpr TwipsRect kLabel2{2400, 360, 1095, 255};
inline constexpr std::string_view kLabel2Caption = "Broken!";
inline constexpr TwipsRect kCheck1{240, 840, 1935, 495};
inline constexpr std::string_view kCheck1Caption = "Always show counts";

// The empty frames of the spare pages 1 to 3, in their pages.
inline constexpr TwipsRect kFraSample[] = {
    {645, 300, 2055, 1785}, {1545, 675, 2055, 1785}, {2100, 840, 2055, 1785}};
inline constexpr std::string_view kFraSampleCaption[] = {"Sample 2", "Sample 3", "Sample 4"};

inline constexpr TwipsRect kCmdOK{2490, 4455, 1095, 375};
inline constexpr std::string_view kCmdOKCaption = "OK";
inline constexpr TwipsRect kCmdCancel{3720, 4455, 1095, 375};
inline constexpr std::string_view kCmdCancelCaption = "Cancel";
inline constexpr TwipsRect kCmdApply{4920, 4455, 1095, 375};
inline constexpr std::string_view kCmdApplyCaption = "Apply";

}  // namespace options_layout

namespace about_layout {

inline constexpr TwipsRect kForm{2340, 1935, 5730, 3555};
inline constexpr std::string_view kCaptionBeforeLoad = "About MyApp";

// A sunken box that fits a 32 x 32 icon with a border of two pixels.
inline constexpr TwipsRect kPicIcon{240, 240, 540, 540};
inline constexpr TwipsRect kLblTitle{960, 240, 3885, 480};
inline constexpr std::string_view kTitleBeforeLoad = "Vorpeth By Orlanek";
inline constexpr TwipsRect kLblVersion{1050, 780, 3885, 225};
inline constexpr std::string_view kVersionBeforeLoad = "Version 1.0";
inline constexpr TwipsRect kLblDescription{1050, 1125, 3885, 1170};
inline constexpr std::string_view kDescription =
    "Vorpeth v1.0 - Practice your black jack card counting anytime!  Cycle through shoe after "
    "shoe as you sharpen your blackjack skillz.";

// Line1(1) grey above Line1(0) white: together an etched separator.
inline constexpr TwipsLine kLine1Grey{90, 2445, 5654, 2445, 0x808080, 1};
inline constexpr TwipsLine kLine1White{105, 2460, 5654, 2460, 0xFFFFFF, 2};

inline constexpr TwipsRect kLblDisclaimer{255, 2625, 3870, 825};
inline constexpr std::string_view kDisclaimer =
    "Warning: neither Orlanek nor the maker's web site gives any warranty or guarantee of any "
    "kind with this software program.";

inline constexpr TwipsRect kCmdOK{4245, 2640, 1260, 345};
inline constexpr std::string_view kCmdOKCaption = "OK";
inline constexpr TwipsRect kCmdSysInfo{4260, 3075, 1245, 345};
inline constexpr std::string_view kCmdSysInfoCaption = "&System Info...";

}  // namespace about_layout

}  // namespace vorpeth
