#pragma once

// Every place and size of the trainer window, in twips, measured from the client area's top left
// corner (which is also the table panel's). One table; the window converts it once.

#include <array>

#include "platform/twips.h"
#include "shoe/card_code.h"

namespace vorpeth::trainer_layout {

inline constexpr int kClientWidth = 13200;
inline constexpr int kClientHeight = 6525;

// The green table, 15 twips wider than the client area; the excess is cut off.
inline constexpr TwipsRect kFrame1{0, 0, 13215, 4215};
inline constexpr TwipsRect kLabel2{240, 960, 12735, 2175};

// A card slot holds a card's picture at its designed size: 1095 x 1455.
inline constexpr int kCardWidth = kCardPictureWidth * kTwipsPerPixel;
inline constexpr int kCardHeight = kCardPictureHeight * kTwipsPerPixel;
// Card(1) to Card(16): hands 0 and 1 on the top row, 2 and 3 below, hands 0 and 2 on the left.
inline constexpr std::array<TwipsRect, 16> kCard = {{
    {240, 360, kCardWidth, kCardHeight},
    {1560, 360, kCardWidth, kCardHeight},
    {2880, 360, kCardWidth, kCardHeight},
    {4200, 360, kCardWidth, kCardHeight},
    {6960, 360, kCardWidth, kCardHeight},
    {8280, 360, kCardWidth, kCardHeight},
    {9600, 360, kCardWidth, kCardHeight},
    {10920, 360, kCardWidth, kCardHeight},
    {240, 2160, kCardWidth, kCardHeight},
    {1560, 2160, kCardWidth, kCardHeight},
    {2880, 2160, kCardWidth, kCardHeight},
    {4200, 2160, kCardWidth, kCardHeight},
    {6960, 2160, kCardWidth, kCardHeight},
    {8280, 2160, kCardWidth, kCardHeight},
    {9600, 2160, kCardWidth, kCardHeight},
    {10920, 2160, kCardWidth, kCardHeight},
}};

// lblCount(0) to (11). Labels 0 to 3, 8 and 9 lie on the table; the rest below it.
inline constexpr std::array<TwipsRect, 12> kLblCount = {{
    {5280, 360, 615, 375},    // 0: hand 0
    {12000, 360, 615, 375},   // 1: hand 1
    {5280, 3240, 615, 375},   // 2: hand 2
    {12000, 3240, 615, 375},  // 3: hand 3
    {6720, 4680, 615, 375},   // 4: running count
    {6720, 5280, 735, 375},   // 5: true count
    {4440, 4680, 1935, 375},  // 6: "Running Count:"
    {4920, 5280, 1455, 375},  // 7: "True Count:"
    {5760, 3720, 1695, 375},  // 8: "Table Total:"
    {7560, 3720, 735, 375},   // 9: table total
    {4080, 5880, 2295, 375},  // 10: "Garvossa Bets:"
    {6600, 5880, 1335, 375},  // 11: bet
}};

inline constexpr TwipsRect kLblCardsLeft{120, 4440, 1095, 255};
inline constexpr TwipsRect kTxtCardsLeft{240, 4800, 615, 285};
inline constexpr TwipsRect kLabel1{120, 5280, 1335, 255};
inline constexpr TwipsRect kTxtCardsLeftbyDecks{240, 5760, 615, 285};

inline constexpr TwipsRect kCmdDealBoard{1560, 4680, 1215, 495};
inline constexpr TwipsRect kCmdShuffle{1560, 5400, 1215, 495};
inline constexpr TwipsRect kCmdShowCounts{3000, 4680, 1215, 495};
inline constexpr TwipsRect kCmdClose{11640, 5040, 1215, 495};

}  // namespace vorpeth::trainer_layout
