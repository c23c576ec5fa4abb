#pragma once

#include <QPixmap>
#include <array>
#include <optional>

namespace vorpeth::view {

// The picture store: the 53 card pictures held inside the program, indexed by card code
// (0 to 51 the faces, 52 the back). Code 53 is the blank picture, which is no picture at all.
// Pictures are decoded on first use and kept until the program ends.
class frmCardSource {
 public:
  static frmCardSource& Instance();

  // The picture for a code 0 to 52, or none for 53; any other code throws std::out_of_range.
  // Needs a QGuiApplication.
  const QPixmap* Picture(int code);

 private:
  frmCardSource() = default;
  std::array<std::optional<QPixmap>, 53> Card;
};

}  // namespace vorpeth::view
