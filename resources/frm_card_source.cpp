/*
 * Looks each picture up by pixel ratio and code in one process-wide cache; a miss has SharpPicture
 * build it from the embedded files.
 */
#include "resources/frm_card_source.h"

#include <QString>
#include <stdexcept>
#include <string>

#include "resources/resource_paths.h"
#include "resources/sharp_picture.h"
#include "shoe/card_code.h"

namespace vorpeth::view {

frmCardSource& frmCardSource::Instance() {
  static frmCardSource store;
  return store;
}

const QPixmap* frmCardSource::Picture(int code) { return Picture(code, 1.0); }

const QPixmap* frmCardSource::Picture(int code, qreal devicePixelRatio) {
  if (code == kBlankPicture) {
    return nullptr;
  }
  // Past this check the code is 0 to 52, so the unchecked array index below is in range.
  if (code < 0 || code > kBlankPicture) {
    throw std::out_of_range("frmCardSource::Picture: code " + std::to_string(code) +
                            " is outside 0 to 53");
  }
  // Every ratio up to 1 shows the designed pictures.
  const qreal ratio = devicePixelRatio > 1.0 ? devicePixelRatio : 1.0;
  auto& slot = Card[ratio][static_cast<std::size_t>(code)];
  if (!slot) {
    QPixmap picture =
        SharpPicture([code](int scale) { return CardPicturePath(code, scale); }, ratio);
    // The slot is still empty here, so a later call tries again.
    if (picture.isNull()) {
      throw std::runtime_error("frmCardSource::Picture: the picture of code " +
                               std::to_string(code) + " is missing from the program");
    }
    slot = std::move(picture);
  }
  // Stays valid as other ratios are added, since map nodes never move.
  return &*slot;
}

}  // namespace vorpeth::view
