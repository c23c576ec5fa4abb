#pragma once

#include <QPixmap>
#include <array>
#include <map>
#include <optional>

#include "resources/resource_paths.h"

namespace vorpeth::view {

// The picture store: the 53 card pictures held inside the program, indexed by card code
// (0 to 51 the faces, 52 the back). Code 53 is the blank picture, which is no picture at all.
// Each picture is held as designed (73 x 97) and as drawn for screens of higher pixel density;
// pictures are decoded on first use and kept until the program ends.
class frmCardSource {
 public:
  static frmCardSource& Instance();

  // The designed picture for a code 0 to 52, or none for 53; any other code throws
  // std::out_of_range. Needs a QGuiApplication.
  const QPixmap* Picture(int code);

  // The same picture for a screen of `devicePixelRatio` device pixels a pixel: 73 x 97 logical
  // pixels at every ratio, drawn at the screen's own density (146 x 194 device pixels at 2).
  const QPixmap* Picture(int code, qreal devicePixelRatio);

 private:
  frmCardSource() = default;
  // By device pixel ratio; 1 holds the designed pictures.
  std::map<qreal, std::array<std::optional<QPixmap>, kCardPictureCount>> Card;
};

}  // namespace vorpeth::view
