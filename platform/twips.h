#pragma once

// Places and sizes of every window are designed in twips, the screen unit of the layout tables:
// 15 twips make one logical pixel. The conversion to pixels lives with the Qt code that places
// widgets (qtsupport/pixels.h); the tables themselves stay free of Qt.

namespace vorpeth {

inline constexpr int kTwipsPerPixel = 15;

// A rectangle given as left, top, width and height in twips.
struct TwipsRect {
  int Left;
  int Top;
  int Width;
  int Height;
  bool operator==(const TwipsRect&) const = default;
};

}  // namespace vorpeth
