/*
 * Expands palette indexes into ARGB pixels, giving the transparent entry alpha 0 whatever colour
 * the palette holds for it.
 */
#include "tools/cardart/indexed_image.h"

namespace vorpeth::cardart {

QImage IndexedImage::ToQImage() const {
  QImage out(width, height, QImage::Format_ARGB32);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::uint8_t index = At(x, y);
      // at() throws std::out_of_range for an index past the palette.
      out.setPixel(x, y, index == transparentIndex ? qRgba(0, 0, 0, 0) : palette.at(index));
    }
  }
  return out;
}

}  // namespace vorpeth::cardart
