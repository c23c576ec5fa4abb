#pragma once

#include <QPoint>
#include <QRect>

#include "dialogs/dialog_layout.h"

namespace vorpeth::view {

// The dialogs are designed in twips; 15 twips make one logical pixel. Every conversion goes
// through these two, which round to the nearest pixel, halves away from zero.
constexpr int PixelsFromTwips(int twips) {
  constexpr int kTwipsPerPixel = 15;
  return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                    : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

inline QRect PixelRect(const TwipsRect& r) {
  return QRect(PixelsFromTwips(r.Left), PixelsFromTwips(r.Top), PixelsFromTwips(r.Width),
               PixelsFromTwips(r.Height));
}

}  // namespace vorpeth::view
