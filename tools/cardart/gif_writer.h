#ifndef VORPETH_TOOLS_CARDART_GIF_WRITER_H_
#define VORPETH_TOOLS_CARDART_GIF_WRITER_H_

#include <string>

#include "tools/cardart/indexed_image.h"

namespace vorpeth::cardart {

// Writes `image` as a one-frame, interlaced GIF89a whose global colour table is the image's
// palette and whose Graphic Control Extension marks the transparent entry. Throws
// std::runtime_error naming the file when giflib reports a failure.
void WriteGif(const IndexedImage& image, const std::string& path);

}  // namespace vorpeth::cardart

#endif  // VORPETH_TOOLS_CARDART_GIF_WRITER_H_
