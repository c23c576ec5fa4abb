#pragma once

#include <QRect>

namespace vorpeth::view {

// Places and sizes are designed in twips; 15 twips make one logical pixel, and Qt scales
// logical pixels on high-DPI screens by itself.
inline constexpr int kTwipsPerPixel = 15;

constexpr int Px(int twips) {
  // Rounds to the nearest pixel, halves away from zero.
  return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                    : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

// A rectangle given as left, top, width, height in twips.
struct TwipRect {
  int left;
  int top;
  int width;
  int height;
};

inline QRect ToPixels(const TwipRect& r) {
  return QRect(Px(r.left), Px(r.top), Px(r.width), Px(r.height));
}

}  // namespace vorpeth::view
