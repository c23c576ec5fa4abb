#ifndef VORPETH_TOOLS_CARDART_GIF_WRITER_H_
#define VORPETH_TOOLS_CARDART_GIF_WRITER_H_

#include <cstdint>
#include <string>
#include <vector>

#include "tools/cardart/indexed_image.h"

namespace vorpeth::cardart {

// Encodes `image` as a one-frame, interlaced GIF89a whose global colour table is the image's
// palette and whose Graphic Control Extension marks the transparent entry. Throws
// std::runtime_error naming `name` when giflib reports a failure and std::invalid_argument when
// the image cannot be a GIF (palette length, transparent entry or a pixel out of range).
std::vector<std::uint8_t> EncodeGif(const IndexedImage& image, const std::string& name);

// Encodes `image` as above and replaces the file at `path` with it.
void WriteGif(const IndexedImage& image, const std::string& path);

}  // namespace vorpeth::cardart

#endif  // VORPETH_TOOLS_CARDART_GIF_WRITER_H_
