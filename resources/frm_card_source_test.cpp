#include "resources/frm_card_source.h"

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

TEST(CardSourceTest, EachScreenDensityGetsPicturesDrawnForIt) {
  frmCardSource& store = frmCardSource::Instance();
  struct Case {
    qreal ratio;
    QSize device;  // the pixels the picture has; 73 x 97 logical pixels at every ratio
  };
  for (const Case& c : {Case{0.5, {73, 97}}, Case{1.0, {73, 97}}, Case{1.5, {110, 146}},
                        Case{2.0, {146, 194}}, Case{2.5, {183, 243}}, Case{3.0, {219, 291}}}) {
    const QPixmap* picture = store.Picture(8, c.ratio);
    ASSERT_NE(picture, nullptr) << c.ratio;
    EXPECT_EQ(picture->size(), c.device) << c.ratio;
    EXPECT_EQ(picture->deviceIndependentSize().toSize(), QSize(73, 97)) << c.ratio;
  }
  // At a whole ratio the picture is the drawing of that scale itself, not a stretched copy.
  for (const int scale : {2, 3}) {
    QImage drawn =
        QImage(CardPicturePath(51, scale)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    drawn.setDevicePixelRatio(scale);
    EXPECT_EQ(
        store.Picture(51, scale)->toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
        drawn)
        << scale;
  }
  EXPECT_EQ(store.Picture(53, 2.0), nullptr);
}

TEST(CardSourceTest, CodesOutsideTheStoreThrow) {
  EXPECT_THROW(frmCardSource::Instance().Picture(-1), std::out_of_range);
  EXPECT_THROW(frmCardSource::Instance().Picture(54), std::out_of_range);
}

}  // namespace
}  // namespace vorpeth::view
