// Draws the card pictures and the program's icons into a folder:
//   cardart <outdir>
// writes <outdir>/cards/00.gif .. 52.gif and <outdir>/about_icon.gif at their designed sizes,
// the same pictures drawn two and three times as large beside them (cards/00@2x.gif,
// cards/00@3x.gif, about_icon@2x.gif, ...) for high-DPI screens, <outdir>/vorpeth.png (128 x 128)
// and the desktop icon at the usual sizes as <outdir>/icons/vorpeth-<size>.png.
// Run by hand with the repository's resources/ folder as <outdir>; the output is committed.

#include <QByteArray>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <cstdio>
#include <exception>
#include <string>

#include "tools/cardart/card_artist.h"
#include "tools/cardart/gif_writer.h"

namespace {

constexpr const char* kFontFile = "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf";
constexpr int kDesktopIconSize = 128;
constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};
// The designed pictures, then the larger ones for screens of two and three device pixels a pixel.
constexpr int kScales[] = {1, 2, 3};

// "name.gif" at scale 1, "name@2x.gif" at scale 2.
QString Scaled(const QString& stem, int scale) {
  return scale == 1 ? stem + QStringLiteral(".gif")
                    : QStringLiteral("%1@%2x.gif").arg(stem).arg(scale);
}

void SavePng(const QImage& image, const QString& path) {
  if (!image.save(path, "PNG")) {
    throw std::runtime_error("cannot write " + path.toStdString());
  }
}

// Reads `path` back with Qt's own GIF reader and compares every pixel with what was drawn, so a
// writer fault shows up here rather than in the program.
void CheckReadBack(const vorpeth::cardart::IndexedImage& drawn, const QString& path) {
  const QImage expected = drawn.ToQImage();
  QImage read(path);
  if (read.isNull()) {
    throw std::runtime_error(path.toStdString() + ": Qt cannot read the file back");
  }
  read = read.convertToFormat(QImage::Format_ARGB32);
  if (read.size() != expected.size()) {
    throw std::runtime_error(path.toStdString() + ": the file has the wrong size");
  }
  for (int y = 0; y < read.height(); ++y) {
    for (int x = 0; x < read.width(); ++x) {
      const QRgb a = read.pixel(x, y);
      const QRgb b = expected.pixel(x, y);
      const bool same = qAlpha(a) == 0 ? qAlpha(b) == 0 : a == b;
      if (!same) {
        throw std::runtime_error(path.toStdString() + ": pixel " + std::to_string(x) + "," +
                                 std::to_string(y) + " reads back differently");
      }
    }
  }
}

void WriteChecked(const vorpeth::cardart::IndexedImage& image, const QString& path) {
  vorpeth::cardart::WriteGif(image, path.toStdString());
  CheckReadBack(image, path);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QGuiApplication app(argc, argv);
  const QStringList args = QGuiApplication::arguments();
  if (args.size() != 2) {
    std::fprintf(stderr, "usage: cardart <outdir>\n");
    return 2;
  }
  try {
    const QDir out(args.at(1));
    for (const char* folder : {"cards", "icons"}) {
      if (!out.mkpath(QString::fromLatin1(folder))) {
        throw std::runtime_error("cannot create " +
                                 out.filePath(QString::fromLatin1(folder)).toStdString());
      }
    }
    const vorpeth::cardart::CardArtist artist(QString::fromLatin1(kFontFile));
    for (const int scale : kScales) {
      for (int code = 0; code <= vorpeth::cardart::kBackCode; ++code) {
        const QString stem = QStringLiteral("cards/%1").arg(code, 2, 10, QLatin1Char('0'));
        WriteChecked(code == vorpeth::cardart::kBackCode ? artist.Back(scale)
                                                         : artist.Face(code, scale),
                     out.filePath(Scaled(stem, scale)));
      }
      WriteChecked(artist.AboutIcon(scale),
                   out.filePath(Scaled(QStringLiteral("about_icon"), scale)));
    }
    SavePng(artist.DesktopIcon(kDesktopIconSize), out.filePath(QStringLiteral("vorpeth.png")));
    for (const int size : kIconSizes) {
      SavePng(artist.DesktopIcon(size),
              out.filePath(QStringLiteral("icons/vorpeth-%1.png").arg(size)));
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "cardart: %s\n", e.what());
    return 1;
  }
  return 0;
}
