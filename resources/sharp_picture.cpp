#include "resources/sharp_picture.h"

#include <QImage>
#include <cmath>

namespace vorpeth {

QPixmap SharpPicture(const std::function<QString(int scale)>& pathAt, qreal devicePixelRatio) {
  if (!(devicePixelRatio > 1.0)) {
    return QPixmap(pathAt(1));
  }
  const int scale = devicePixelRatio > 2.0 ? 3 : 2;
  QImage drawn(pathAt(scale));
  if (drawn.isNull()) {
    return {};
  }
  if (devicePixelRatio != scale) {
    const QImage designed(pathAt(1));
    if (designed.isNull()) {
      return {};
    }
    const QSize device(static_cast<int>(std::lround(designed.width() * devicePixelRatio)),
                       static_cast<int>(std::lround(designed.height() * devicePixelRatio)));
    drawn = drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                .scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  QPixmap picture = QPixmap::fromImage(drawn);
  picture.setDevicePixelRatio(devicePixelRatio);
  return picture;
}

}  // namespace vorpeth
