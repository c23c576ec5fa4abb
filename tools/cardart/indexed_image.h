#ifndef VORPETH_TOOLS_CARDART_INDEXED_IMAGE_H_
#define VORPETH_TOOLS_CARDART_INDEXED_IMAGE_H_

#include <QImage>
#include <QRgb>
#include <cstdint>
#include <vector>

namespace vorpeth::cardart {

// A picture as palette indexes, the form a GIF stores. The palette's length is the GIF's colour
// table size (a power of two); one entry is transparent.
struct IndexedImage {
  int width = 0;
  int height = 0;
  std::vector<QRgb> palette;
  std::uint8_t transparentIndex = 0;
  std::vector<std::uint8_t> pixels;  // row by row, width * height entries

  IndexedImage() = default;
  IndexedImage(int w, int h, std::vector<QRgb> colours, std::uint8_t transparent, std::uint8_t fill)
      : width(w),
        height(h),
        palette(std::move(colours)),
        transparentIndex(transparent),
        pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), fill) {}

  std::uint8_t& At(int x, int y) {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)];
  }
  std::uint8_t At(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)];
  }

  // The picture as a viewer shows it: the transparent entry has alpha 0.
  QImage ToQImage() const;
};

}  // namespace vorpeth::cardart

#endif  // VORPETH_TOOLS_CARDART_INDEXED_IMAGE_H_
