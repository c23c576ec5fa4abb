#pragma once

#include <QPoint>
#include <QRect>

#include "platform/twips.h"

namespace vorpeth::view {

// Twips to logical pixels, rounded to the nearest pixel, halves away from zero. Every place and
// size on screen goes through this one conversion; Qt scales logical pixels on high-DPI screens
// by itself.
constexpr int PixelsFromTwips(int twips) {
  return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                    : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

// Logical pixels to twips, exactly.
constexpr int TwipsFromPixels(int pixels) { return pixels * kTwipsPerPixel; }

inline QRect PixelRect(const TwipsRect& r) {
  return QRect(PixelsFromTwips(r.Left), PixelsFromTwips(r.Top), PixelsFromTwips(r.Width),
               PixelsFromTwips(r.Height));
}

inline QPoint PixelPoint(int leftTwips, int topTwips) {
  return QPoint(PixelsFromTwips(leftTwips), PixelsFromTwips(topTwips));
}

}  // namespace vorpeth::view
