#include "resources/resource_paths.h"

#include <stdexcept>
#include <string>

namespace vorpeth {

QString CardPicturePath(int code) {
  if (code < 0 || code >= kCardPictureCount) {
    throw std::out_of_range("CardPicturePath: code " + std::to_string(code) +
                            " has no picture (0 to 52)");
  }
  return QStringLiteral(":/cards/%1.gif").arg(code, 2, 10, QLatin1Char('0'));
}

}  // namespace vorpeth
