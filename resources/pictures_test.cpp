// The committed card pictures: their GIF form read from the files' own bytes, what Qt's reader
// makes of the embedded copies, and that picture n really is card n.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "resources/resource_paths.h"

namespace vorpeth {
namespace {

constexpr int kWidth = 73;
constexpr int kHeight = 97;
constexpr int kBack = 52;

// ---------------------------------------------------------------------------------------------
// A reader of the GIF block structure, independent of the libraries that wrote and decode the
// pictures.

struct GifForm {
  std::string signature;
  int screenWidth = 0;
  int screenHeight = 0;
  int globalTableSize = 0;  // 0 when there is none
  struct Image {
    int left = 0, top = 0, width = 0, height = 0;
    bool interlaced = false;
    bool localTable = false;
    bool controlled = false;  // a Graphic Control Extension comes before it
    bool transparent = false;
    int transparentIndex = -1;
  };
  std::vector<Image> images;
  bool trailer = false;
};

class ByteReader {
 public:
  explicit ByteReader(const std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}
  std::uint8_t Byte() {
    if (at_ >= bytes_.size()) {
      throw std::runtime_error("the file ends early");
    }
    return bytes_[at_++];
  }
  int Word() {
    const int low = Byte();
    return low | (Byte() << 8);
  }
  void Skip(std::size_t n) {
    if (bytes_.size() - at_ < n) {
      throw std::runtime_error("the file ends early");
    }
    at_ += n;
  }
  // Skips a chain of data sub-blocks up to and including its empty terminator.
  void SkipSubBlocks() {
    for (std::uint8_t n = Byte(); n != 0; n = Byte()) {
      Skip(n);
    }
  }

 private:
  const std::vector<std::uint8_t>& bytes_;
  std::size_t at_ = 0;
};

GifForm ReadGifForm(const std::vector<std::uint8_t>& bytes) {
  GifForm form;
  ByteReader in(bytes);
  for (int i = 0; i < 6; ++i) {
    form.signature += static_cast<char>(in.Byte());
  }
  form.screenWidth = in.Word();
  form.screenHeight = in.Word();
  const std::uint8_t packed = in.Byte();
  in.Skip(2);  // background index, aspect ratio
  if ((packed & 0x80) != 0) {
    form.globalTableSize = 1 << ((packed & 0x07) + 1);
    in.Skip(3 * static_cast<std::size_t>(form.globalTableSize));
  }
  GifForm::Image pending;
  for (;;) {
    const std::uint8_t introducer = in.Byte();
    if (introducer == 0x3B) {
      form.trailer = true;
      break;
    }
    if (introducer == 0x21) {
      const std::uint8_t label = in.Byte();
      if (label == 0xF9) {
        const std::uint8_t size = in.Byte();
        if (size != 4) {
          throw std::runtime_error("a graphic control extension of the wrong size");
        }
        const std::uint8_t flags = in.Byte();
        in.Skip(2);  // delay
        pending.controlled = true;
        pending.transparent = (flags & 0x01) != 0;
        pending.transparentIndex = in.Byte();
      }
      in.SkipSubBlocks();
    } else if (introducer == 0x2C) {
      GifForm::Image image = pending;
      pending = GifForm::Image{};
      image.left = in.Word();
      image.top = in.Word();
      image.width = in.Word();
      image.height = in.Word();
      const std::uint8_t flags = in.Byte();
      image.interlaced = (flags & 0x40) != 0;
      image.localTable = (flags & 0x80) != 0;
      if (image.localTable) {
        in.Skip(3 * (std::size_t{1} << ((flags & 0x07) + 1)));
      }
      in.Skip(1);  // LZW minimum code size
      in.SkipSubBlocks();
      form.images.push_back(image);
    } else {
      throw std::runtime_error("an unknown block " + std::to_string(introducer));
    }
  }
  return form;
}

std::vector<std::uint8_t> ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    throw std::runtime_error("cannot open " + path);
  }
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The committed file behind a resource path.
std::string SourceFile(const QString& resource) {
  return std::string(VORPETH_RESOURCES_DIR) + "/" + resource.toStdString().substr(2);  // ":/"
}

std::string SourcePath(int code, int scale = 1) {
  return SourceFile(CardPicturePath(code, scale));
}

// Checks a GIF's form: GIF89a, one interlaced frame that fills the screen, a global colour table
// of `tableSize` entries, one of them marked transparent.
void ExpectPictureForm(const std::vector<std::uint8_t>& bytes, int width, int height,
                       int tableSize) {
  GifForm form;
  ASSERT_NO_THROW(form = ReadGifForm(bytes));
  EXPECT_EQ(form.signature, "GIF89a");
  EXPECT_EQ(form.screenWidth, width);
  EXPECT_EQ(form.screenHeight, height);
  EXPECT_EQ(form.globalTableSize, tableSize);
  EXPECT_TRUE(form.trailer);
  ASSERT_EQ(form.images.size(), 1u);
  const GifForm::Image& image = form.images.front();
  EXPECT_EQ(image.left, 0);
  EXPECT_EQ(image.top, 0);
  EXPECT_EQ(image.width, width);
  EXPECT_EQ(image.height, height);
  EXPECT_TRUE(image.interlaced);
  EXPECT_FALSE(image.localTable);
  EXPECT_TRUE(image.controlled);
  EXPECT_TRUE(image.transparent);
  EXPECT_GE(image.transparentIndex, 0);
  EXPECT_LT(image.transparentIndex, tableSize);
}

TEST(CardPictureFiles, EachIsAOneFrameInterlacedGif89aWithATransparentEntryAtEveryScale) {
  for (const int scale : kPictureScales) {
    for (int code = 0; code <= kBack; ++code) {
      SCOPED_TRACE("picture " + std::to_string(code) + " at " + std::to_string(scale) + "x");
      std::vector<std::uint8_t> bytes;
      ASSERT_NO_THROW(bytes = ReadFile(SourcePath(code, scale)));
      ExpectPictureForm(bytes, kWidth * scale, kHeight * scale, code == kBack ? 128 : 8);
    }
  }
}

TEST(CardPictureFiles, TheEmbeddedCopiesAreTheCommittedFiles) {
  std::vector<QString> resources = {AboutIconPath(1), AboutIconPath(2), AboutIconPath(3)};
  for (const int scale : kPictureScales) {
    for (int code = 0; code <= kBack; ++code) resources.push_back(CardPicturePath(code, scale));
  }
  for (const QString& resource : resources) {
    SCOPED_TRACE(resource.toStdString());
    QFile embedded(resource);
    ASSERT_TRUE(embedded.open(QIODevice::ReadOnly));
    const QByteArray data = embedded.readAll();
    const std::vector<std::uint8_t> file = ReadFile(SourceFile(resource));
    EXPECT_EQ(std::vector<std::uint8_t>(data.begin(), data.end()), file);
  }
}

TEST(CardPicturePath, NamesTheEmbeddedFileOfEachCodeAndRejectsOthers) {
  EXPECT_EQ(CardPicturePath(0), QStringLiteral(":/cards/00.gif"));
  EXPECT_EQ(CardPicturePath(9), QStringLiteral(":/cards/09.gif"));
  EXPECT_EQ(CardPicturePath(51), QStringLiteral(":/cards/51.gif"));
  EXPECT_EQ(CardPicturePath(52), QStringLiteral(":/cards/52.gif"));
  EXPECT_EQ(CardPicturePath(8, 1), QStringLiteral(":/cards/08.gif"));
  EXPECT_EQ(CardPicturePath(8, 2), QStringLiteral(":/cards/08@2x.gif"));
  EXPECT_EQ(CardPicturePath(52, 3), QStringLiteral(":/cards/52@3x.gif"));
  EXPECT_EQ(AboutIconPath(2), QStringLiteral(":/about_icon@2x.gif"));
  EXPECT_THROW(CardPicturePath(8, 0), std::out_of_range);
  EXPECT_THROW(CardPicturePath(8, 4), std::out_of_range);
  EXPECT_THROW(AboutIconPath(4), std::out_of_range);
  for (int code : {-1, 53, 54}) {
    try {
      CardPicturePath(code);
      ADD_FAILURE() << "no error for code " << code;
    } catch (const std::out_of_range& e) {
      EXPECT_NE(std::string(e.what()).find("CardPicturePath"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(std::to_string(code)), std::string::npos) << e.what();
    }
  }
}

// ---------------------------------------------------------------------------------------------
// The pictures as the program sees them.

QImage Picture(int code) {
  return QImage(CardPicturePath(code)).convertToFormat(QImage::Format_ARGB32);
}

bool Transparent(const QImage& image, int x, int y) { return qAlpha(image.pixel(x, y)) == 0; }

TEST(CardPictureResources, EachLoadsAtSlotSizeWithTransparentCornersAndAnOpaqueBody) {
  for (int code = 0; code <= kBack; ++code) {
    SCOPED_TRACE("picture " + std::to_string(code));
    const QImage image = Picture(code);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.width(), kWidth);
    EXPECT_EQ(image.height(), kHeight);
    EXPECT_TRUE(Transparent(image, 0, 0));
    EXPECT_TRUE(Transparent(image, kWidth - 1, 0));
    EXPECT_TRUE(Transparent(image, 0, kHeight - 1));
    EXPECT_TRUE(Transparent(image, kWidth - 1, kHeight - 1));
    EXPECT_FALSE(Transparent(image, kWidth / 2, kHeight / 2));
    EXPECT_FALSE(Transparent(image, kWidth / 2, 0));  // the edge line runs along the sides
    EXPECT_FALSE(Transparent(image, 0, kHeight / 2));
  }
}

TEST(IconResources, TheAboutIconsTheProgramIconAndTheDesktopIconsLoad) {
  for (const int scale : kPictureScales) {
    SCOPED_TRACE("about icon at " + std::to_string(scale) + "x");
    std::vector<std::uint8_t> bytes;
    ASSERT_NO_THROW(bytes = ReadFile(SourceFile(AboutIconPath(scale))));
    ExpectPictureForm(bytes, 32 * scale, 32 * scale, 8);
  }
  for (const int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
    const QImage icon(QString::fromStdString(std::string(VORPETH_RESOURCES_DIR) +
                                             "/icons/vorpeth-" + std::to_string(size) + ".png"));
    EXPECT_EQ(icon.size(), QSize(size, size)) << size;
    EXPECT_TRUE(icon.hasAlphaChannel()) << size;
  }

  const QImage about(QString::fromLatin1(kAboutIconPath));
  ASSERT_FALSE(about.isNull());
  EXPECT_EQ(about.size(), QSize(32, 32));
  const QImage app(QString::fromLatin1(kAppIconPath));
  ASSERT_FALSE(app.isNull());
  EXPECT_EQ(app.size(), QSize(128, 128));
  EXPECT_EQ(qAlpha(app.pixel(0, 0)), 0);
  EXPECT_EQ(qAlpha(app.pixel(64, 64)), 255);
}

// The larger pictures are the designed ones drawn sharper: shrunk back to the designed size, each
// agrees with its designed picture on nearly every pixel, and far less with any other picture.
// Each designed pixel is compared with the colour most of its s x s block has.
double Agreement(const QImage& designed, const QImage& large, int scale) {
  int same = 0;
  for (int y = 0; y < designed.height(); ++y) {
    for (int x = 0; x < designed.width(); ++x) {
      std::vector<QRgb> block;
      for (int dy = 0; dy < scale; ++dy) {
        for (int dx = 0; dx < scale; ++dx) {
          const QRgb c = large.pixel(x * scale + dx, y * scale + dy);
          block.push_back(qAlpha(c) == 0 ? 0 : c);
        }
      }
      QRgb most = block.front();
      std::size_t mostCount = 0;
      for (QRgb c : block) {
        const auto n = static_cast<std::size_t>(std::count(block.begin(), block.end(), c));
        if (n > mostCount) {
          most = c;
          mostCount = n;
        }
      }
      const QRgb want = qAlpha(designed.pixel(x, y)) == 0 ? 0 : designed.pixel(x, y);
      // Near enough: the back's shades lie close together on its ramp of blues.
      const int distance = std::abs(qRed(most) - qRed(want)) +
                           std::abs(qGreen(most) - qGreen(want)) +
                           std::abs(qBlue(most) - qBlue(want)) + std::abs(qAlpha(most) - qAlpha(want));
      same += distance <= 60 ? 1 : 0;
    }
  }
  return double(same) / (designed.width() * designed.height());
}

TEST(CardPictureScales, EachLargerPictureIsItsCardDrawnSharper) {
  for (const int scale : {2, 3}) {
    for (int code = 0; code <= kBack; ++code) {
      SCOPED_TRACE("picture " + std::to_string(code) + " at " + std::to_string(scale) + "x");
      const QImage large =
          QImage(CardPicturePath(code, scale)).convertToFormat(QImage::Format_ARGB32);
      ASSERT_EQ(large.size(), QSize(kWidth * scale, kHeight * scale));
      const QImage designed = Picture(code);
      // The back's lattice of thin lines moves by a pixel here and there when drawn finer.
      EXPECT_GT(Agreement(designed, large, scale), code == kBack ? 0.65 : 0.95);
      const int neighbour = code == kBack ? 0 : (code + 1) % kBack;  // another card
      EXPECT_LT(Agreement(Picture(neighbour), large, scale), Agreement(designed, large, scale));
      // Sharper, not stretched: some s x s block holds more than one colour.
      EXPECT_NE(large.scaled(kWidth, kHeight).scaled(large.size()), large);
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Picture n shows card n: suit colours, the number of pips, the court cards' gold, the Aces'
// suit signs.

bool IsRedInk(QRgb c) {
  return qAlpha(c) == 255 && qRed(c) > 150 && qGreen(c) < 90 && qBlue(c) < 90;
}
bool IsBlackInk(QRgb c) {
  return qAlpha(c) == 255 && qRed(c) < 60 && qGreen(c) < 60 && qBlue(c) < 60;
}
bool IsGold(QRgb c) {
  return qAlpha(c) == 255 && qRed(c) > 200 && qGreen(c) > 140 && qBlue(c) < 80;
}

bool Contains(const QImage& image, bool (*kind)(QRgb)) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (kind(image.pixel(x, y))) {
        return true;
      }
    }
  }
  return false;
}

bool RedSuit(int code) { return code / 13 == 1 || code / 13 == 2; }

// The middle of the card, clear of the corner indexes.
constexpr int kMiddleLeft = 14;
constexpr int kMiddleRight = 58;
constexpr int kMiddleTop = 5;
constexpr int kMiddleBottom = 91;

// Separate shapes of suit-coloured ink in the middle of the card (4-connected).
int CountShapes(const QImage& image, bool (*ink)(QRgb)) {
  std::vector<bool> seen(static_cast<std::size_t>(kWidth * kHeight), false);
  int shapes = 0;
  for (int y = kMiddleTop; y <= kMiddleBottom; ++y) {
    for (int x = kMiddleLeft; x <= kMiddleRight; ++x) {
      if (seen[static_cast<std::size_t>(y * kWidth + x)] || !ink(image.pixel(x, y))) {
        continue;
      }
      ++shapes;
      std::vector<std::pair<int, int>> stack{{x, y}};
      seen[static_cast<std::size_t>(y * kWidth + x)] = true;
      while (!stack.empty()) {
        const auto [px, py] = stack.back();
        stack.pop_back();
        const std::pair<int, int> next[] = {{px + 1, py}, {px - 1, py}, {px, py + 1}, {px, py - 1}};
        for (const auto& [nx, ny] : next) {
          if (nx < kMiddleLeft || nx > kMiddleRight || ny < kMiddleTop || ny > kMiddleBottom) {
            continue;
          }
          const auto i = static_cast<std::size_t>(ny * kWidth + nx);
          if (!seen[i] && ink(image.pixel(nx, ny))) {
            seen[i] = true;
            stack.emplace_back(nx, ny);
          }
        }
      }
    }
  }
  return shapes;
}

TEST(CardPictureOrder, RedSuitsAreRedAndBlackSuitsHaveNoRed) {
  for (int code = 0; code < kBack; ++code) {
    SCOPED_TRACE("picture " + std::to_string(code));
    const QImage image = Picture(code);
    EXPECT_EQ(Contains(image, IsRedInk), RedSuit(code));
    EXPECT_TRUE(Contains(image, IsBlackInk));  // the edge line at least
  }
}

TEST(CardPictureOrder, NumberCardsShowAsManyPipsAsTheirRankAndAcesOne) {
  for (int code = 0; code < kBack; ++code) {
    const int rank = code % 13;
    if (rank >= 9 && rank <= 11) {
      continue;  // court cards
    }
    const int expected = rank == 12 ? 1 : rank + 2;
    EXPECT_EQ(CountShapes(Picture(code), RedSuit(code) ? IsRedInk : IsBlackInk), expected)
        << "picture " << code;
  }
}

TEST(CardPictureOrder, OnlyJacksQueensAndKingsCarryGold) {
  for (int code = 0; code < kBack; ++code) {
    const int rank = code % 13;
    EXPECT_EQ(Contains(Picture(code), IsGold), rank >= 9 && rank <= 11) << "picture " << code;
  }
  EXPECT_FALSE(Contains(Picture(kBack), IsGold));
}

// Tells the four suits apart by the large pip of an Ace, from a row just below its top: a heart
// shows its two lobes, a club its round top lobe, a spade and a diamond a narrow point.
int SuitOfAce(const QImage& image) {
  const bool red = Contains(image, IsRedInk);
  bool (*ink)(QRgb) = red ? IsRedInk : IsBlackInk;
  int top = -1;
  for (int y = kMiddleTop; y <= kMiddleBottom && top < 0; ++y) {
    for (int x = kMiddleLeft; x <= kMiddleRight; ++x) {
      if (ink(image.pixel(x, y))) {
        top = y;
        break;
      }
    }
  }
  if (top < 0) {
    return -1;
  }
  int runs = 0;
  int width = 0;
  bool inRun = false;
  for (int x = kMiddleLeft; x <= kMiddleRight; ++x) {
    const bool on = ink(image.pixel(x, top + 2));
    if (on) {
      ++width;
      if (!inRun) {
        ++runs;
      }
    }
    inRun = on;
  }
  if (red) {
    return runs >= 2 ? 2 : 1;  // Hearts, Diamonds
  }
  return runs == 1 && width >= 8 ? 0 : 3;  // Clubs, Spades
}

TEST(CardPictureOrder, EachAceShowsItsSuit) {
  for (int suit = 0; suit < 4; ++suit) {
    const int code = suit * 13 + 12;
    EXPECT_EQ(SuitOfAce(Picture(code)), suit) << "picture " << code;
  }
}

// The small suit sign of the top left corner index, under the rank.
QImage CornerSuitSign(const QImage& image) { return image.copy(QRect(1, 18, 13, 11)); }

TEST(CardPictureOrder, EveryCornerIndexShowsTheSuitSignOfItsSuitsAce) {
  for (int code = 0; code < kBack; ++code) {
    const int suit = code / 13;
    const int otherOfColour = 3 - suit;  // Clubs and Spades, Diamonds and Hearts
    const QImage sign = CornerSuitSign(Picture(code));
    EXPECT_EQ(sign, CornerSuitSign(Picture(suit * 13 + 12))) << "picture " << code;
    EXPECT_NE(sign, CornerSuitSign(Picture(otherOfColour * 13 + 12))) << "picture " << code;
  }
}

// Where the rank sign of the top left corner index has ink, whatever its colour.
std::vector<bool> CornerRankShape(const QImage& image) {
  std::vector<bool> shape;
  for (int y = 3; y <= 17; ++y) {
    for (int x = 1; x <= 13; ++x) {
      shape.push_back(IsRedInk(image.pixel(x, y)) || IsBlackInk(image.pixel(x, y)));
    }
  }
  return shape;
}

TEST(CardPictureOrder, EachRankHasOneCornerSignInAllSuitsAndNoTwoRanksShareOne) {
  std::vector<std::vector<bool>> clubs;
  for (int rank = 0; rank < 13; ++rank) {
    clubs.push_back(CornerRankShape(Picture(rank)));
  }
  for (int code = 13; code < kBack; ++code) {
    EXPECT_EQ(CornerRankShape(Picture(code)), clubs[static_cast<std::size_t>(code % 13)])
        << "picture " << code;
  }
  EXPECT_EQ(std::set<std::vector<bool>>(clubs.begin(), clubs.end()).size(), clubs.size());
}

TEST(CardPictureOrder, AllPicturesDifferAndTheBackIsBlue) {
  std::vector<QImage> images;
  for (int code = 0; code <= kBack; ++code) {
    images.push_back(Picture(code));
  }
  for (int a = 0; a <= kBack; ++a) {
    for (int b = a + 1; b <= kBack; ++b) {
      EXPECT_NE(images[static_cast<std::size_t>(a)], images[static_cast<std::size_t>(b)])
          << "pictures " << a << " and " << b;
    }
  }
  // The back is mostly blue, where every face is mostly white.
  const QImage& back = images.back();
  int blue = 0;
  int opaque = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const QRgb c = back.pixel(x, y);
      if (qAlpha(c) == 255) {
        ++opaque;
        blue += qBlue(c) > qRed(c) + 60 ? 1 : 0;
      }
    }
  }
  EXPECT_GT(blue * 2, opaque);
  EXPECT_FALSE(Contains(back, IsRedInk));
}

}  // namespace
}  // namespace vorpeth

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
