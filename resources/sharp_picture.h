#ifndef VORPETH_RESOURCES_SHARP_PICTURE_H_
#define VORPETH_RESOURCES_SHARP_PICTURE_H_

#include <QPixmap>
#include <QString>
#include <functional>

namespace vorpeth {

// A picture that is drawn at scales 1, 2 and 3, prepared for a screen of `devicePixelRatio`
// device pixels a pixel. It has the designed size in logical pixels at every ratio:
// - up to 1, the designed picture itself;
// - at 2 or 3, the picture drawn at that scale, shown pixel for pixel;
// - between them (1.5, say), the next larger drawing smoothly reduced to exactly the device
//   pixels the designed size covers, so that nothing is stretched on screen.
// `pathAt(scale)` names the embedded file of each scale. Returns a null pixmap when the files
// cannot be read. Needs a QGuiApplication.
QPixmap SharpPicture(const std::function<QString(int scale)>& pathAt, qreal devicePixelRatio);

}  // namespace vorpeth

#endif  // VORPETH_RESOURCES_SHARP_PICTURE_H_
