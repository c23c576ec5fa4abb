#include "trainer/view/frm_card_source.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmapCache>
#include <stdexcept>

#include "resources/resource_paths.h"

namespace vorpeth::view {
namespace {

TEST(CardSourceTest, HoldsTheFiftyThreePicturesByCodeAndNothingForTheBlank) {
  frmCardSource& store = frmCardSource::Instance();
  for (int code = 0; code <= 52; ++code) {
    const QPixmap* picture = store.Picture(code);
    ASSERT_NE(picture, nullptr) << code;
    EXPECT_EQ(picture->size(), QSize(73, 97)) << code;
    // The picture under each index is the embedded file of that code.
    EXPECT_EQ(picture->toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
              QImage(CardPicturePath(code)).convertToFormat(QImage::Format_ARGB32_Premultiplied))
        << code;
  }
  EXPECT_EQ(store.Picture(53), nullptr);
  // Kept, not decoded again: with Qt's own pixmap cache emptied, a picture decoded anew would
  // carry a new cache key.
  const qint64 decoded = store.Picture(51)->cacheKey();
  QPixmapCache::clear();
  EXPECT_EQ(store.Picture(51)->cacheKey(), decoded);
}

TEST(CardSourceTest, CodesOutsideTheStoreThrow) {
  EXPECT_THROW(frmCardSource::Instance().Picture(-1), std::out_of_range);
  EXPECT_THROW(frmCardSource::Instance().Picture(54), std::out_of_range);
}

}  // namespace
}  // namespace vorpeth::view
