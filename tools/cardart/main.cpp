// Draws the card pictures and the program's icons into a folder:
//   cardart <outdir>
// writes <outdir>/cards/00.gif .. 52.gif, <outdir>/about_icon.gif and <outdir>/vorpeth.png.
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
    if (!out.mkpath(QStringLiteral("cards"))) {
      throw std::runtime_error("cannot create " +
                               out.filePath(QStringLiteral("cards")).toStdString());
    }
    const vorpeth::cardart::CardArtist artist(QString::fromLatin1(kFontFile));
    for (int code = 0; code <= vorpeth::cardart::kBackCode; ++code) {
      const QString name = QStringLiteral("cards/%1.gif").arg(code, 2, 10, QLatin1Char('0'));
      WriteChecked(code == vorpeth::cardart::kBackCode ? artist.Back() : artist.Face(code),
                   out.filePath(name));
    }
    WriteChecked(artist.AboutIcon(), out.filePath(QStringLiteral("about_icon.gif")));
    const QString png = out.filePath(QStringLiteral("vorpeth.png"));
    if (!artist.DesktopIcon(kDesktopIconSize).save(png, "PNG")) {
      throw std::runtime_error("cannot write " + png.toStdString());
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "cardart: %s\n", e.what());
    return 1;
  }
  return 0;
}
