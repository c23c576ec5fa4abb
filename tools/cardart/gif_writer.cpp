/*
 * Turns a palette picture into the bytes of a GIF in memory and writes them to disk. EncodeGif
 * checks the picture before it calls giflib, then drives the encoder in the order the format
 * stores its blocks: screen descriptor with the colour table, graphic control extension, image
 * descriptor, pixel rows, trailer. giflib hands its output to AppendBytes, which collects it in
 * one vector. WriteGif opens the target only once the encoding is complete.
 */
#include "tools/cardart/gif_writer.h"

#include <gif_lib.h>

#include <QSaveFile>
#include <QString>
#include <array>
#include <memory>
#include <stdexcept>
#include <vector>

namespace vorpeth::cardart {

namespace {

// GifErrorString returns null for a code it does not know, and a null pointer cannot be appended
// to a std::string, hence the "?".
[[noreturn]] void Fail(const std::string& name, const char* step, int error) {
  const char* text = GifErrorString(error);
  throw std::runtime_error(name + ": " + step + " failed: " + (text != nullptr ? text : "?"));
}

// The smallest number of bits, at least 1, that can index `colours` entries: 8 colours give 3, 128
// give 7.
int BitsFor(std::size_t colours) {
  int bits = 1;
  while ((std::size_t{1} << bits) < colours) {
    ++bits;
  }
  return bits;
}

// giflib's output hook: appends what it is given to the byte vector in UserData.
int AppendBytes(GifFileType* gif, const GifByteType* data, int length) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(gif->UserData);
  // giflib compares the returned count with the length it passed, so returning `length` reports a
  // complete write.
  out->insert(out->end(), data, data + length);
  return length;
}

// giflib allocates the map, so giflib's own function has to free it.
struct MapDeleter {
  void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

}  // namespace

std::vector<std::uint8_t> EncodeGif(const IndexedImage& image, const std::string& name) {
  const std::size_t colours = image.palette.size();
  // A power of two shares no bit with the number below it: 8 & 7 is 0, while 6 & 5 is 4 and is
  // refused.
  if (colours < 2 || colours > 256 || (colours & (colours - 1)) != 0) {
    throw std::invalid_argument(name + ": the palette length must be a power of two, 2 to 256");
  }
  // GIF stores width and height in 16 bits each. The pixel count must match exactly because At()
  // does no bounds check when the rows are read below.
  if (image.width <= 0 || image.height <= 0 || image.width > 0xFFFF || image.height > 0xFFFF ||
      image.pixels.size() !=
          static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height)) {
    throw std::invalid_argument(name + ": the size does not fit the pixels or a GIF");
  }
  if (image.transparentIndex >= colours) {
    throw std::invalid_argument(name + ": the transparent index lies outside the palette");
  }
  for (std::uint8_t index : image.pixels) {
    if (index >= colours) {
      throw std::invalid_argument(name + ": a pixel lies outside the palette");
    }
  }

  std::vector<GifColorType> entries(colours);
  for (std::size_t i = 0; i < colours; ++i) {
    entries[i].Red = static_cast<GifByteType>(qRed(image.palette[i]));
    entries[i].Green = static_cast<GifByteType>(qGreen(image.palette[i]));
    entries[i].Blue = static_cast<GifByteType>(qBlue(image.palette[i]));
  }
  // GifMakeMapObject also returns null for a length that is not a power of two; the check above
  // has ruled that out, which leaves memory as the cause.
  std::unique_ptr<ColorMapObject, MapDeleter> map(
      GifMakeMapObject(static_cast<int>(colours), entries.data()));
  if (!map) {
    throw std::runtime_error(name + ": out of memory for the colour map");
  }

  std::vector<std::uint8_t> bytes;
  int error = 0;
  // The address of `bytes` becomes UserData, so the vector must stay in place until the encoder is
  // closed.
  GifFileType* gif = EGifOpen(&bytes, AppendBytes, &error);
  if (gif == nullptr) {
    Fail(name, "open", error);
  }
  // Once open, the encoder is closed on every way out; a failed step reports its own error.
  auto closeAfter = [&](const char* step, bool ok) {
    if (!ok) {
      // The code is read before the close, because EGifCloseFile frees `gif`.
      const int stepError = gif->Error;
      int closeError = 0;
      EGifCloseFile(gif, &closeError);
      Fail(name, step, stepError);
    }
  };

  // The version must be set before the screen descriptor, which writes the file's signature; the
  // graphic control extension belongs to GIF89a.
  EGifSetGifVersion(gif, true);
  // giflib copies the map here, so `map` still owns and frees its own.
  closeAfter("screen descriptor",
             EGifPutScreenDesc(gif, image.width, image.height, BitsFor(colours),
                               image.transparentIndex, map.get()) == GIF_OK);

  GraphicsControlBlock control{};
  control.DisposalMode = DISPOSAL_UNSPECIFIED;
  control.UserInputFlag = false;
  control.DelayTime = 0;
  control.TransparentColor = image.transparentIndex;
  std::array<GifByteType, 4> extension{};
  const std::size_t length = EGifGCBToExtension(&control, extension.data());
  // The extension applies to the image that follows it, so it has to come before the image
  // descriptor.
  closeAfter("graphic control extension",
             EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length),
                              extension.data()) == GIF_OK);

  // `true` marks the image as interlaced, and the null map makes it use the global colour table.
  closeAfter("image descriptor",
             EGifPutImageDesc(gif, 0, 0, image.width, image.height, true, nullptr) == GIF_OK);

  // giflib compresses the rows in the order it is given them, so an interlaced image is handed
  // over in the four passes a decoder expects: every 8th row from 0, every 8th from 4, every 4th
  // from 2, every 2nd from 1.
  constexpr std::array<int, 4> kStart{0, 4, 2, 1};
  // For the 97 rows of a card the passes take 13, 12, 24 and 48 rows, so each row is sent once.
  constexpr std::array<int, 4> kStep{8, 8, 4, 2};
  // EGifPutLine takes a writable row, so the const image's pixels are copied into this buffer.
  std::vector<GifPixelType> row(static_cast<std::size_t>(image.width));
  for (std::size_t pass = 0; pass < kStart.size(); ++pass) {
    for (int y = kStart[pass]; y < image.height; y += kStep[pass]) {
      for (int x = 0; x < image.width; ++x) {
        row[static_cast<std::size_t>(x)] = image.At(x, y);
      }
      closeAfter("image row", EGifPutLine(gif, row.data(), image.width) == GIF_OK);
    }
  }

  // Closing writes the trailer, so `bytes` is a complete GIF only after this succeeds.
  if (EGifCloseFile(gif, &error) != GIF_OK) {
    Fail(name, "close", error);
  }
  return bytes;
}

void WriteGif(const IndexedImage& image, const std::string& path) {
  const std::vector<std::uint8_t> bytes = EncodeGif(image, path);
  // The file is replaced whole or not at all.
  QSaveFile file(QString::fromStdString(path));
  const auto size = static_cast<qint64>(bytes.size());
  // A short write counts as a failure too. Without a successful commit() QSaveFile drops its
  // temporary file and the old file stays.
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(reinterpret_cast<const char*>(bytes.data()), size) != size || !file.commit()) {
    throw std::runtime_error(path + ": cannot write the file: " + file.errorString().toStdString());
  }
}

}  // namespace vorpeth::cardart
