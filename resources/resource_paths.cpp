#include "resources/resource_paths.h"

#include <stdexcept>
#include <string>

namespace vorpeth {
namespace {

// "" at scale 1, "@2x" at scale 2, "@3x" at scale 3.
QString ScaleSuffix(int scale, const char* operation) {
  if (scale < 1 || scale > 3) {
    throw std::out_of_range(std::string(operation) + ": no pictures at scale " +
                            std::to_string(scale) + " (1 to 3)");
  }
  return scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
}

}  // namespace

QString CardPicturePath(int code) { return CardPicturePath(code, 1); }

QString CardPicturePath(int code, int scale) {
  if (code < 0 || code >= kCardPictureCount) {
    throw std::out_of_range("CardPicturePath: code " + std::to_string(code) +
                            " has no picture (0 to 52)");
  }
  return QStringLiteral(":/cards/%1%2.gif")
      .arg(code, 2, 10, QLatin1Char('0'))
      .arg(ScaleSuffix(scale, "CardPicturePath"));
}

QString AboutIconPath(int scale) {
  return QStringLiteral(":/about_icon%1.gif").arg(ScaleSuffix(scale, "AboutIconPath"));
}

}  // namespace vorpeth
