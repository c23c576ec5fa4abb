#include "trainer/view/frm_card_source.h"

#include <QString>
#include <stdexcept>
#include <string>

#include "resources/resource_paths.h"
#include "shoe/card_code.h"

namespace vorpeth::view {

frmCardSource& frmCardSource::Instance() {
  static frmCardSource store;
  return store;
}

const QPixmap* frmCardSource::Picture(int code) {
  if (code == kBlankPicture) {
    return nullptr;
  }
  if (code < 0 || code > kBlankPicture) {
    throw std::out_of_range("frmCardSource::Picture: code " + std::to_string(code) +
                            " is outside 0 to 53");
  }
  auto& slot = Card[static_cast<std::size_t>(code)];
  if (!slot) {
    QPixmap picture(CardPicturePath(code));
    if (picture.isNull()) {
      throw std::runtime_error("frmCardSource::Picture: the picture of code " +
                               std::to_string(code) + " is missing from the program");
    }
    slot = std::move(picture);
  }
  return &*slot;
}

}  // namespace vorpeth::view
