#include "tools/cardart/card_artist.h"

#include <QFont>
#include <QFontDatabase>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <stdexcept>
#include <string>
#include <utility>

namespace vorpeth::cardart {

std::vector<QRgb> FacePalette() {
  return {
      qRgb(0, 128, 0),      // kClear
      qRgb(255, 255, 255),  // kWhite
      qRgb(0, 0, 0),        // kBlack
      qRgb(206, 17, 38),    // kRed
      qRgb(240, 188, 20),   // kGold
      qRgb(28, 72, 170),    // kBlue
      qRgb(150, 150, 158),  // kGrey
      qRgb(250, 214, 178),  // kSkin
  };
}

namespace {

constexpr std::uint8_t kNone = 255;  // a sprite pixel that leaves the canvas beneath unchanged
constexpr int kSupersample = 8;
constexpr int kCornerRadius = 5;

enum Suit { kClubs = 0, kDiamonds = 1, kHearts = 2, kSpades = 3 };

bool IsRed(int suit) { return suit == kDiamonds || suit == kHearts; }

// ---------------------------------------------------------------------------------------------
// Canvas: palette indexes, painted with vector paths. A path covers a pixel when at least
// `threshold` of the pixel's area lies inside it, measured on an 8 x 8 grid per pixel; that keeps
// small shapes crisp in a few colours without the ragged edges of pixel-centre sampling.
//
// Every place and size is given on the designed grid (a card is 73 x 97); a canvas of scale s
// holds s x s pixels for each cell of that grid, so the same drawing comes out s times as sharp.
// A single cell set by hand becomes an s x s block, an outline is s pixels wide, and at scale 1
// every pixel is the designed one.

class Canvas {
 public:
  Canvas(int width, int height, std::uint8_t fill, int scale = 1)
      : width_(width),
        height_(height),
        scale_(scale),
        pixelWidth_(width * scale),
        pixelHeight_(height * scale),
        pixels_(static_cast<std::size_t>(pixelWidth_) * static_cast<std::size_t>(pixelHeight_),
                fill) {}

  // The size on the designed grid, and the pixels per cell.
  int Width() const { return width_; }
  int Height() const { return height_; }
  int Scale() const { return scale_; }

  // Sets one cell of the designed grid.
  void Set(int x, int y, std::uint8_t colour) { FillRect(x, y, 1, 1, colour); }
  void FillRect(int left, int top, int w, int h, std::uint8_t colour) {
    for (int y = top * scale_; y < (top + h) * scale_; ++y) {
      for (int x = left * scale_; x < (left + w) * scale_; ++x) {
        SetPixel(x, y, colour);
      }
    }
  }

  // The pixels `path` covers, as a mask of the canvas's pixels.
  std::vector<bool> Cover(const QPainterPath& designed, double threshold) const {
    const QPainterPath path = QTransform::fromScale(scale_, scale_).map(designed);
    std::vector<bool> mask(pixels_.size(), false);
    const QRectF box = path.boundingRect().intersected(QRectF(0, 0, pixelWidth_, pixelHeight_));
    if (box.isEmpty()) {
      return mask;
    }
    const int x0 = static_cast<int>(std::floor(box.left()));
    const int y0 = static_cast<int>(std::floor(box.top()));
    const int x1 = static_cast<int>(std::ceil(box.right()));
    const int y1 = static_cast<int>(std::ceil(box.bottom()));
    QImage fine((x1 - x0) * kSupersample, (y1 - y0) * kSupersample,
                QImage::Format_ARGB32_Premultiplied);
    fine.fill(0);
    {
      QPainter painter(&fine);
      painter.setRenderHint(QPainter::Antialiasing, true);
      painter.scale(kSupersample, kSupersample);
      painter.translate(-x0, -y0);
      painter.fillPath(path, Qt::black);
    }
    const double needed = threshold * 255.0 * kSupersample * kSupersample;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        int sum = 0;
        for (int sy = 0; sy < kSupersample; ++sy) {
          const auto* line =
              reinterpret_cast<const QRgb*>(fine.constScanLine((y - y0) * kSupersample + sy));
          for (int sx = 0; sx < kSupersample; ++sx) {
            sum += qAlpha(line[(x - x0) * kSupersample + sx]);
          }
        }
        if (sum >= needed && sum > 0) {
          mask[Offset(x, y)] = true;
        }
      }
    }
    return mask;
  }

  void Fill(const QPainterPath& path, std::uint8_t colour, double threshold = 0.5) {
    const std::vector<bool> mask = Cover(path, threshold);
    for (std::size_t i = 0; i < mask.size(); ++i) {
      if (mask[i]) {
        pixels_[i] = colour;
      }
    }
  }

  // Fills `path` and rings it with an `outline` one cell wide on the inside of its edge.
  void FillOutlined(const QPainterPath& path, std::uint8_t colour, std::uint8_t outline,
                    double threshold = 0.5) {
    const std::vector<bool> mask = Cover(path, threshold);
    auto in = [&](int x, int y) { return InsidePixels(x, y) && mask[Offset(x, y)]; };
    for (int y = 0; y < pixelHeight_; ++y) {
      for (int x = 0; x < pixelWidth_; ++x) {
        if (!in(x, y)) {
          continue;
        }
        bool edge = false;
        for (int d = 1; d <= scale_ && !edge; ++d) {
          edge = !in(x - d, y) || !in(x + d, y) || !in(x, y - d) || !in(x, y + d);
        }
        pixels_[Offset(x, y)] = edge ? outline : colour;
      }
    }
  }

  void Stroke(const QPainterPath& path, double width, std::uint8_t colour, double threshold = 0.5) {
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    Fill(stroker.createStroke(path), colour, threshold);
  }

  // Copies `sprite` (of the same scale) with its top left corner at the cell (left, top), turned
  // half a circle if asked; kNone pixels of the sprite leave the canvas as it was.
  void Draw(const Canvas& sprite, int left, int top, bool turned = false) {
    const int w = sprite.pixelWidth_;
    const int h = sprite.pixelHeight_;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        const std::uint8_t c =
            turned ? sprite.GetPixel(w - 1 - x, h - 1 - y) : sprite.GetPixel(x, y);
        SetPixel(left * scale_ + x, top * scale_ + y, c);
      }
    }
  }

  // Draws `sprite` centred on the cell (cx, cy); sprites have odd sizes so this is exact.
  void DrawCentred(const Canvas& sprite, int cx, int cy, bool turned = false) {
    Draw(sprite, cx - sprite.width_ / 2, cy - sprite.height_ / 2, turned);
  }

  // Copies the cells of `from` (of the same size and scale) that lie in the rectangle of cells
  // (left, top, w, h).
  void CopyCells(const Canvas& from, int left, int top, int w, int h) {
    for (int y = top * scale_; y < (top + h) * scale_; ++y) {
      for (int x = left * scale_; x < (left + w) * scale_; ++x) {
        SetPixel(x, y, from.GetPixel(x, y));
      }
    }
  }

  // Makes the right half the mirror image of the left, so a symmetric shape comes out exactly
  // symmetric whatever the rasteriser did with pixels on its axis.
  void MirrorLeftToRight() {
    for (int y = 0; y < pixelHeight_; ++y) {
      for (int x = 0; x < pixelWidth_ / 2; ++x) {
        pixels_[Offset(pixelWidth_ - 1 - x, y)] = pixels_[Offset(x, y)];
      }
    }
  }

  // Replaces the lower half (below the middle row of cells) by the upper half turned half a
  // circle.
  void TurnUpperHalfDown() {
    for (int y = (height_ / 2 + 1) * scale_; y < pixelHeight_; ++y) {
      for (int x = 0; x < pixelWidth_; ++x) {
        pixels_[Offset(x, y)] = GetPixel(pixelWidth_ - 1 - x, pixelHeight_ - 1 - y);
      }
    }
  }

  IndexedImage ToIndexed(std::vector<QRgb> palette, std::uint8_t transparent) const {
    IndexedImage out(pixelWidth_, pixelHeight_, std::move(palette), transparent, transparent);
    for (int y = 0; y < pixelHeight_; ++y) {
      for (int x = 0; x < pixelWidth_; ++x) {
        const std::uint8_t c = GetPixel(x, y);
        out.At(x, y) = c == kNone ? transparent : c;
      }
    }
    return out;
  }

  // One pixel of the canvas itself, not a cell.
  std::uint8_t GetPixel(int x, int y) const { return pixels_[Offset(x, y)]; }
  void SetPixel(int x, int y, std::uint8_t colour) {
    if (InsidePixels(x, y) && colour != kNone) {
      pixels_[Offset(x, y)] = colour;
    }
  }

 private:
  bool InsidePixels(int x, int y) const {
    return x >= 0 && y >= 0 && x < pixelWidth_ && y < pixelHeight_;
  }
  std::size_t Offset(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(pixelWidth_) +
           static_cast<std::size_t>(x);
  }

  int width_;
  int height_;
  int scale_;
  int pixelWidth_;
  int pixelHeight_;
  std::vector<std::uint8_t> pixels_;
};

// ---------------------------------------------------------------------------------------------
// Suit shapes, each in the unit square, pointing up.

QPainterPath HeartShape() {
  QPainterPath p;
  p.moveTo(0.5, 1.0);
  p.cubicTo(0.40, 0.80, 0.0, 0.62, 0.0, 0.29);
  p.cubicTo(0.0, 0.10, 0.13, 0.0, 0.27, 0.0);
  p.cubicTo(0.40, 0.0, 0.48, 0.09, 0.5, 0.21);
  p.cubicTo(0.52, 0.09, 0.60, 0.0, 0.73, 0.0);
  p.cubicTo(0.87, 0.0, 1.0, 0.10, 1.0, 0.29);
  p.cubicTo(1.0, 0.62, 0.60, 0.80, 0.5, 1.0);
  p.closeSubpath();
  return p;
}

QPainterPath DiamondShape() {
  QPainterPath p;
  p.moveTo(0.5, 0.0);
  p.quadTo(0.64, 0.28, 0.92, 0.5);
  p.quadTo(0.64, 0.72, 0.5, 1.0);
  p.quadTo(0.36, 0.72, 0.08, 0.5);
  p.quadTo(0.36, 0.28, 0.5, 0.0);
  p.closeSubpath();
  return p;
}

QPainterPath SpadeShape() {
  QPainterPath p;
  p.setFillRule(Qt::WindingFill);
  p.moveTo(0.5, 0.0);
  p.cubicTo(0.60, 0.17, 1.0, 0.36, 1.0, 0.60);
  p.cubicTo(1.0, 0.76, 0.88, 0.83, 0.76, 0.83);
  p.cubicTo(0.66, 0.83, 0.59, 0.78, 0.555, 0.72);
  p.cubicTo(0.56, 0.85, 0.63, 0.95, 0.75, 1.0);
  p.lineTo(0.25, 1.0);
  p.cubicTo(0.37, 0.95, 0.44, 0.85, 0.445, 0.72);
  p.cubicTo(0.41, 0.78, 0.34, 0.83, 0.24, 0.83);
  p.cubicTo(0.12, 0.83, 0.0, 0.76, 0.0, 0.60);
  p.cubicTo(0.0, 0.36, 0.40, 0.17, 0.5, 0.0);
  p.closeSubpath();
  return p;
}

QPainterPath ClubShape() {
  QPainterPath p;
  p.setFillRule(Qt::WindingFill);
  constexpr double r = 0.255;
  p.addEllipse(QPointF(0.5, r), r, r);
  p.addEllipse(QPointF(r, 0.6), r, r);
  p.addEllipse(QPointF(1.0 - r, 0.6), r, r);
  p.addEllipse(QPointF(0.5, 0.55), 0.17, 0.17);
  QPainterPath stem;
  stem.moveTo(0.45, 0.5);
  stem.cubicTo(0.45, 0.80, 0.40, 0.94, 0.24, 1.0);
  stem.lineTo(0.76, 1.0);
  stem.cubicTo(0.60, 0.94, 0.55, 0.80, 0.55, 0.5);
  stem.closeSubpath();
  p.addPath(stem);
  return p;
}

QPainterPath SuitShape(int suit) {
  switch (suit) {
    case kClubs:
      return ClubShape();
    case kDiamonds:
      return DiamondShape();
    case kHearts:
      return HeartShape();
    default:
      return SpadeShape();
  }
}

// The suit shape stretched over the rectangle (left, top, w, h).
QPainterPath SuitIn(int suit, double left, double top, double w, double h) {
  QTransform t;
  t.translate(left, top);
  t.scale(w, h);
  QPainterPath p = t.map(SuitShape(suit));
  p.setFillRule(Qt::WindingFill);
  return p;
}

// A suit sign as a sprite of odd size, symmetric about its middle column.
Canvas SuitSprite(int suit, int w, int h, std::uint8_t colour, int scale) {
  Canvas sprite(w, h, kNone, scale);
  sprite.Fill(SuitIn(suit, 0, 0, w, h), colour);
  sprite.MirrorLeftToRight();
  return sprite;
}

// ---------------------------------------------------------------------------------------------
// The card's outline: rounded corners outside the card stay transparent, a dark line one cell wide
// runs round the edge. Pixels are those of a card drawn at `scale`, `width` x `height` pixels.

enum class CardPixel { kOutside, kEdge, kInside };

CardPixel ClassifyCardPixel(int x, int y, int width, int height, int scale) {
  const double px = x + 0.5;
  const double py = y + 0.5;
  const double r = kCornerRadius * scale;
  const double cx = px < r ? r : (px > width - r ? width - r : px);
  const double cy = py < r ? r : (py > height - r ? height - r : py);
  const double d = std::hypot(px - cx, py - cy);
  const bool inCorner = (px < r || px > width - r) && (py < r || py > height - r);
  if (inCorner) {
    if (d > r) {
      return CardPixel::kOutside;
    }
    return d > r - scale ? CardPixel::kEdge : CardPixel::kInside;
  }
  if (x < scale || y < scale || x >= width - scale || y >= height - scale) {
    return CardPixel::kEdge;
  }
  return CardPixel::kInside;
}

Canvas BlankCard(std::uint8_t paper, std::uint8_t edge, int scale) {
  Canvas card(kCardWidth, kCardHeight, kClear, scale);
  const int width = kCardWidth * scale;
  const int height = kCardHeight * scale;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      switch (ClassifyCardPixel(x, y, width, height, scale)) {
        case CardPixel::kOutside:
          break;
        case CardPixel::kEdge:
          card.SetPixel(x, y, edge);
          break;
        case CardPixel::kInside:
          card.SetPixel(x, y, paper);
          break;
      }
    }
  }
  return card;
}

// ---------------------------------------------------------------------------------------------
// Layout of a face. All places are pixel centres; the lower half mirrors the upper half through
// the card's centre pixel (36, 48).

constexpr int kCentreX = kCardWidth / 2;   // 36
constexpr int kCentreY = kCardHeight / 2;  // 48
constexpr int kPipWidth = 13;
constexpr int kPipHeight = 13;
constexpr int kLeftColumn = 21;
constexpr int kRightColumn = kCardWidth - 1 - kLeftColumn;  // 51
constexpr int kTopRow = 16;
constexpr int kIndexColumn = 7;  // centre of the corner index
constexpr int kIndexTop = 4;     // top of the rank sign
constexpr int kIndexCap = 11;    // height of the rank sign
constexpr int kIndexPip = 11;    // the small suit sign below it
constexpr int kIndexPipTop = 18;

struct Pip {
  int x;
  int y;
};

// The standard places of the pips of a number card with `count` pips (2 to 10).
std::vector<Pip> PipLayout(int count) {
  const int top = kTopRow;
  const int bottom = kCardHeight - 1 - kTopRow;
  const int mid = kCentreY;
  const int third = static_cast<int>(std::lround(top + (bottom - top) / 3.0));  // 37
  const int twoThirds = kCardHeight - 1 - third;                                // 59
  const int quarter = (top + mid) / 2;                                          // 32
  const int threeQuarters = kCardHeight - 1 - quarter;                          // 64
  const int sixth = static_cast<int>(std::lround((top + third) / 2.0));         // 27
  const int fiveSixths = kCardHeight - 1 - sixth;                               // 69
  const int l = kLeftColumn;
  const int c = kCentreX;
  const int r = kRightColumn;
  switch (count) {
    case 2:
      return {{c, top}, {c, bottom}};
    case 3:
      return {{c, top}, {c, mid}, {c, bottom}};
    case 4:
      return {{l, top}, {r, top}, {l, bottom}, {r, bottom}};
    case 5:
      return {{l, top}, {r, top}, {c, mid}, {l, bottom}, {r, bottom}};
    case 6:
      return {{l, top}, {r, top}, {l, mid}, {r, mid}, {l, bottom}, {r, bottom}};
    case 7:
      return {{l, top}, {r, top}, {c, quarter}, {l, mid}, {r, mid}, {l, bottom}, {r, bottom}};
    case 8:
      return {{l, top}, {r, top},           {c, quarter}, {l, mid},
              {r, mid}, {c, threeQuarters}, {l, bottom},  {r, bottom}};
    case 9:
      return {{l, top},       {r, top},       {l, third},  {r, third}, {c, mid},
              {l, twoThirds}, {r, twoThirds}, {l, bottom}, {r, bottom}};
    default:
      return {{l, top},       {r, top},       {c, sixth},      {l, third},  {r, third},
              {l, twoThirds}, {r, twoThirds}, {c, fiveSixths}, {l, bottom}, {r, bottom}};
  }
}

QString RankText(int rank) {
  static const std::array<const char*, 13> kText{"2", "3",  "4", "5", "6", "7", "8",
                                                 "9", "10", "J", "Q", "K", "A"};
  return QString::fromLatin1(kText.at(static_cast<std::size_t>(rank)));
}

}  // namespace

// ---------------------------------------------------------------------------------------------

CardArtist::CardArtist(const QString& fontFile) {
  const int id = QFontDatabase::addApplicationFont(fontFile);
  const QStringList families = QFontDatabase::applicationFontFamilies(id);
  if (id < 0 || families.isEmpty()) {
    throw std::runtime_error("cannot load the font " + fontFile.toStdString());
  }
  family_ = families.front();
}

namespace {

// The rank sign as a path whose capital height is `cap` pixels, centred on x = centre (a pixel
// edge coordinate) with its top at `top`. "10" is squeezed to the width of one wide letter.
QPainterPath RankPath(const QString& family, const QString& text, double centre, double top,
                      double cap) {
  QFont font(family);
  font.setPixelSize(100);
  font.setBold(true);
  QPainterPath reference;
  reference.addText(0, 0, font, QStringLiteral("K"));
  const QRectF capBox = reference.boundingRect();
  QPainterPath glyphs;
  glyphs.setFillRule(Qt::WindingFill);
  if (text == QStringLiteral("10")) {
    // Two narrow digits set close together.
    QPainterPath one;
    one.addText(0, 0, font, QStringLiteral("1"));
    QPainterPath zero;
    zero.addText(0, 0, font, QStringLiteral("0"));
    const QRectF b1 = one.boundingRect();
    const QRectF b0 = zero.boundingRect();
    QTransform squeeze;
    squeeze.scale(0.62, 1.0);
    QPainterPath zeroNarrow = squeeze.map(zero.translated(-b0.left(), 0));
    QPainterPath oneNarrow = squeeze.map(one.translated(-b1.left(), 0));
    const double gap = 6;
    glyphs.addPath(oneNarrow);
    glyphs.addPath(zeroNarrow.translated(oneNarrow.boundingRect().width() + gap, 0));
  } else {
    glyphs.addText(0, 0, font, text);
  }
  const QRectF box = glyphs.boundingRect();
  const double scale = cap / capBox.height();
  QTransform t;
  t.translate(centre, top);
  t.scale(scale, scale);
  t.translate(-(box.left() + box.width() / 2), -capBox.top());
  QPainterPath out = t.map(glyphs);
  out.setFillRule(Qt::WindingFill);
  return out;
}

QPainterPath Polygon(std::initializer_list<QPointF> points) {
  QPainterPath p;
  bool first = true;
  for (const QPointF& pt : points) {
    if (first) {
      p.moveTo(pt);
      first = false;
    } else {
      p.lineTo(pt);
    }
  }
  p.closeSubpath();
  return p;
}

QPainterPath Ellipse(double cx, double cy, double rx, double ry) {
  QPainterPath p;
  p.addEllipse(QPointF(cx, cy), rx, ry);
  return p;
}

QPainterPath Rect(double left, double top, double w, double h) {
  QPainterPath p;
  p.addRect(QRectF(left, top, w, h));
  return p;
}

// The frame of a court card's portrait; the figure fills its upper half and is turned into the
// lower half, the two halves parted by a line through the middle row.
constexpr int kFrameLeft = 14;
constexpr int kFrameTop = 9;
constexpr int kFrameRight = kCardWidth - 1 - kFrameLeft;   // 58
constexpr int kFrameBottom = kCardHeight - 1 - kFrameTop;  // 87

// Eyes and mouth of a face centred on x = 36.5 (the middle of pixel column 36).
void DrawFeatures(Canvas& c, int eyeRow, int mouthRow, std::uint8_t mouth) {
  c.Set(kCentreX - 3, eyeRow, kBlack);
  c.Set(kCentreX + 3, eyeRow, kBlack);
  c.Set(kCentreX, eyeRow + 2, kBlack);
  c.FillRect(kCentreX - 1, mouthRow, 3, 1, mouth);
}

void DrawKing(Canvas& c, std::uint8_t robe, std::uint8_t jewel) {
  const double x = kCentreX + 0.5;  // the figure's axis, in edge coordinates
  c.FillOutlined(Polygon({{x - 20, 49},
                          {x - 20, 41},
                          {x - 15, 36},
                          {x - 8, 33},
                          {x + 8, 33},
                          {x + 15, 36},
                          {x + 20, 41},
                          {x + 20, 49}}),
                 robe, kBlack);
  c.FillOutlined(Rect(x - 2.5, 35, 5, 14), kGold, kBlack);
  c.FillOutlined(Polygon({{x - 10, 32}, {x + 10, 32}, {x + 8, 37}, {x - 8, 37}}), kWhite, kBlack);
  for (int dx : {-6, -2, 2, 6}) {
    c.Set(kCentreX + dx, 34 + (dx == -2 || dx == 2 ? 1 : 0), kBlack);
  }
  c.FillOutlined(Ellipse(x - 6.5, 24, 2.5, 5), kGrey, kBlack);
  c.FillOutlined(Ellipse(x + 6.5, 24, 2.5, 5), kGrey, kBlack);
  c.FillOutlined(Ellipse(x, 24.5, 6.5, 7.5), kSkin, kBlack);
  QPainterPath beard;
  beard.moveTo(x - 6.5, 24);
  beard.cubicTo(x - 6, 32, x - 3, 36, x, 38);
  beard.cubicTo(x + 3, 36, x + 6, 32, x + 6.5, 24);
  beard.cubicTo(x + 5, 28, x + 3, 28, x, 27.5);
  beard.cubicTo(x - 3, 28, x - 5, 28, x - 6.5, 24);
  beard.closeSubpath();
  c.FillOutlined(beard, kGrey, kBlack);
  DrawFeatures(c, 22, 30, kBlack);
  c.FillOutlined(Polygon({{x - 7.5, 19.5},
                          {x - 7.5, 11},
                          {x - 4, 15},
                          {x, 9},
                          {x + 4, 15},
                          {x + 7.5, 11},
                          {x + 7.5, 19.5}}),
                 kGold, kBlack);
  for (int dx : {-4, 0, 4}) {
    c.Set(kCentreX + dx, 17, jewel);
  }
  // A sword held upright at the right shoulder.
  c.FillOutlined(Polygon({{49, 38}, {49, 16}, {50.5, 13}, {52, 16}, {52, 38}}), kGrey, kBlack);
  c.FillOutlined(Rect(46, 37, 9, 3), kGold, kBlack);
  c.FillOutlined(Rect(49, 40, 3, 5), kBlack, kBlack);
}

void DrawQueen(Canvas& c, std::uint8_t robe, std::uint8_t lips) {
  const double x = kCentreX + 0.5;
  c.FillOutlined(Polygon({{x - 18, 49},
                          {x - 18, 42},
                          {x - 13, 37},
                          {x - 7, 34},
                          {x + 7, 34},
                          {x + 13, 37},
                          {x + 18, 42},
                          {x + 18, 49}}),
                 robe, kBlack);
  c.FillOutlined(Polygon({{x - 8, 33}, {x + 8, 33}, {x, 43}}), kGold, kBlack);
  QPainterPath hair = Ellipse(x, 24, 7.5, 8.5);
  hair.addRect(QRectF(x - 7.5, 24, 15, 9));
  hair.setFillRule(Qt::WindingFill);
  c.Fill(hair, kBlack);
  c.FillOutlined(Ellipse(x, 25, 5.5, 6.5), kSkin, kBlack);
  DrawFeatures(c, 24, 28, lips);
  QPainterPath crown = Rect(x - 6.5, 15.5, 13, 3.5);
  crown.addPath(Polygon({{x - 6.5, 16},
                         {x - 5, 12.5},
                         {x - 2.5, 16},
                         {x, 11},
                         {x + 2.5, 16},
                         {x + 5, 12.5},
                         {x + 6.5, 16}}));
  crown.addPath(Ellipse(x - 5, 12, 1.6, 1.6));
  crown.addPath(Ellipse(x + 5, 12, 1.6, 1.6));
  crown.addPath(Ellipse(x, 11, 1.8, 1.8));
  crown.setFillRule(Qt::WindingFill);
  c.FillOutlined(crown, kGold, kBlack);
  // A flower held up at the right.
  QPainterPath stem;
  stem.moveTo(48.5, 46);
  stem.quadTo(51, 38, 50, 30);
  c.Stroke(stem, 1.2, kBlack);
  QPainterPath flower;
  flower.setFillRule(Qt::WindingFill);
  for (int i = 0; i < 5; ++i) {
    const double a = -std::numbers::pi / 2 + i * 2 * std::numbers::pi / 5;
    flower.addPath(Ellipse(50.5 + 3.2 * std::cos(a), 27.5 + 3.2 * std::sin(a), 2.3, 2.3));
  }
  c.FillOutlined(flower, robe, kBlack);
  c.FillOutlined(Ellipse(50.5, 27.5, 1.7, 1.7), kGold, kGold);
}

void DrawJack(Canvas& c, std::uint8_t robe, std::uint8_t lips) {
  const double x = kCentreX + 0.5;
  c.FillOutlined(Polygon({{x - 19, 49},
                          {x - 19, 42},
                          {x - 14, 37},
                          {x - 7, 34},
                          {x + 7, 34},
                          {x + 14, 37},
                          {x + 19, 42},
                          {x + 19, 49}}),
                 robe, kBlack);
  c.FillOutlined(Rect(x - 11, 37, 3, 12), kGold, kBlack);
  c.FillOutlined(Rect(x + 8, 37, 3, 12), kGold, kBlack);
  c.FillOutlined(Rect(x - 2, 33, 4, 16), kGold, kBlack);
  c.FillOutlined(Ellipse(x, 25, 7.5, 7.5), kGold, kBlack);
  c.FillOutlined(Ellipse(x, 26, 5.5, 6.5), kSkin, kBlack);
  DrawFeatures(c, 25, 29, lips);
  // A beret with a band and a feather.
  QPainterPath feather;
  feather.moveTo(x + 3, 14);
  feather.cubicTo(x + 6, 11, x + 8, 10, x + 10, 8.5);
  c.Stroke(feather, 3.2, kBlack);
  c.Stroke(feather, 1.2, kWhite);
  c.FillOutlined(Ellipse(x - 0.5, 16, 9, 4.5), robe, kBlack);
  c.FillOutlined(Rect(x - 7, 18, 14, 3), kGold, kBlack);
  // A spear at the right.
  c.FillOutlined(Rect(50, 22, 2, 27), kGold, kBlack);
  c.FillOutlined(Polygon({{51, 11}, {54, 17.5}, {51, 24}, {48, 17.5}}), kGrey, kBlack);
}

void DrawCourt(Canvas& card, int suit, int rank, std::uint8_t ink) {
  const std::uint8_t robe = IsRed(suit) ? kRed : kBlue;
  Canvas half(kCardWidth, kCardHeight, kNone, card.Scale());
  switch (rank) {
    case 9:
      DrawJack(half, robe, ink);
      break;
    case 10:
      DrawQueen(half, robe, ink);
      break;
    default:
      DrawKing(half, robe, robe);
      break;
  }
  // The suit sign in the portrait's corner, away from the figure's weapon or flower.
  const Canvas pip = SuitSprite(suit, 9, 9, ink, card.Scale());
  card.DrawCentred(pip, kFrameLeft + 6, kFrameTop + 6);
  card.DrawCentred(pip, kFrameRight - 6, kFrameBottom - 6, true);
  // Only the upper half of the figure, inside the frame, is kept; it is turned into the lower.
  Canvas portrait(kCardWidth, kCardHeight, kNone, card.Scale());
  portrait.CopyCells(half, kFrameLeft + 1, kFrameTop + 1, kFrameRight - kFrameLeft - 1,
                     kCentreY - kFrameTop - 1);
  portrait.TurnUpperHalfDown();
  card.Draw(portrait, 0, 0);
  QPainterPath frame =
      Rect(kFrameLeft, kFrameTop, kFrameRight - kFrameLeft + 1, kFrameBottom - kFrameTop + 1);
  frame.addRect(QRectF(kFrameLeft + 1, kFrameTop + 1, kFrameRight - kFrameLeft - 1,
                       kFrameBottom - kFrameTop - 1));
  card.Fill(frame, ink);
  card.FillRect(kFrameLeft + 1, kCentreY, kFrameRight - kFrameLeft - 1, 1, ink);
}

}  // namespace

IndexedImage CardArtist::Face(int code, int scale) const {
  if (code < 0 || code >= kBackCode) {
    throw std::out_of_range("CardArtist::Face: code " + std::to_string(code));
  }
  const int suit = code / 13;
  const int rank = code % 13;
  const std::uint8_t ink = IsRed(suit) ? kRed : kBlack;

  Canvas card = BlankCard(kWhite, kBlack, scale);

  // Corner index: rank over a small suit sign, drawn once and turned into the opposite corner.
  Canvas index(15, 29, kNone, scale);
  index.Fill(RankPath(family_, RankText(rank), kIndexColumn + 0.5, kIndexTop, kIndexCap), ink,
             0.45);
  index.DrawCentred(SuitSprite(suit, kIndexPip, kIndexPip, ink, scale), kIndexColumn,
                    kIndexPipTop + kIndexPip / 2);
  card.Draw(index, 0, 0);
  card.Draw(index, kCardWidth - index.Width(), kCardHeight - index.Height(), true);

  if (rank <= 8) {
    const Canvas pip = SuitSprite(suit, kPipWidth, kPipHeight, ink, scale);
    for (const Pip& p : PipLayout(rank + 2)) {
      card.DrawCentred(pip, p.x, p.y, p.y > kCentreY);
    }
  } else if (rank == 12) {
    const int w = suit == kDiamonds ? 31 : 35;
    card.DrawCentred(SuitSprite(suit, w, 37, ink, scale), kCentreX, kCentreY);
  } else {
    DrawCourt(card, suit, rank, ink);
  }
  return card.ToIndexed(FacePalette(), kClear);
}

namespace {

// The back's colours: the transparent entry, then a ramp of 127 blues from white through a clear
// blue to a deep navy. The pattern is worked out as a shade on that ramp, so its smooth edges map
// straight onto palette entries.
constexpr int kBackColours = 128;
constexpr int kRampLength = kBackColours - 1;

QRgb RampColour(double s) {
  struct Stop {
    double at;
    int r, g, b;
  };
  constexpr std::array<Stop, 3> kStops{
      {{0.0, 255, 255, 255}, {0.5, 50, 96, 196}, {1.0, 8, 18, 74}}};
  s = std::clamp(s, 0.0, 1.0);
  std::size_t i = s <= kStops[1].at ? 0 : 1;
  const Stop& a = kStops[i];
  const Stop& b = kStops[i + 1];
  const double t = (s - a.at) / (b.at - a.at);
  auto mix = [t](int u, int v) { return static_cast<int>(std::lround(u + (v - u) * t)); };
  return qRgb(mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b));
}

std::vector<QRgb> BackPalette() {
  std::vector<QRgb> palette(kBackColours);
  palette[0] = FacePalette()[kClear];
  for (int i = 0; i < kRampLength; ++i) {
    palette[static_cast<std::size_t>(i) + 1] = RampColour(i / double(kRampLength - 1));
  }
  return palette;
}

std::uint8_t RampIndex(double s) {
  return static_cast<std::uint8_t>(1 + std::lround(std::clamp(s, 0.0, 1.0) * (kRampLength - 1)));
}

// Distance from (x, y) to the border of a rectangle with round corners, negative inside.
double RoundRectDistance(double x, double y, double left, double top, double right, double bottom,
                         double radius) {
  const double cx = (left + right) / 2;
  const double cy = (top + bottom) / 2;
  const double hx = (right - left) / 2 - radius;
  const double hy = (bottom - top) / 2 - radius;
  const double qx = std::abs(x - cx) - hx;
  const double qy = std::abs(y - cy) - hy;
  const double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
  return outside + std::min(std::max(qx, qy), 0.0) - radius;
}

// The shade of the back's pattern at a point (pixel edge coordinates): a white margin, a navy
// field with a light lattice of diamonds and a dot in each, round a light-ringed oval medallion.
// The pattern is symmetric through the card's centre, so the back looks the same either way up.
double BackShade(double x, double y) {
  const double cx = kCardWidth / 2.0;
  const double cy = kCardHeight / 2.0;
  constexpr double kMargin = 4;
  const double field =
      RoundRectDistance(x, y, kMargin, kMargin, kCardWidth - kMargin, kCardHeight - kMargin, 3);
  if (field > 0) {
    return 0.0;  // white margin
  }
  if (field > -1.2) {
    return 1.0;  // dark line round the field
  }
  if (field > -2.4) {
    return 0.08;  // light inner line
  }
  const double dx = x - cx;
  const double dy = y - cy;
  // The oval medallion in the middle, ringed in white, holding nested diamonds.
  const double ring = std::hypot(dx / 17.0, dy / 23.0);
  if (ring < 1.0) {
    const double edge = (1.0 - ring) * 20.0;  // roughly pixels from the ring's outer edge
    if (edge < 1.6) {
      return 0.04;
    }
    if (edge < 3.2) {
      return 0.92;
    }
    const double d = std::abs(dx) / 11.0 + std::abs(dy) / 16.0;
    if (d < 1.0) {
      const int band = static_cast<int>(d * 4.0);
      return band % 2 == 0 ? 0.18 + 0.1 * band : 0.8;
    }
    return 0.7;
  }
  // The lattice: light lines along both diagonals, 8 pixels apart, crossing at the centre.
  constexpr double kPeriod = 8.0;
  const double u = (dx + dy) / kPeriod;
  const double v = (dx - dy) / kPeriod;
  const double du = std::abs(u - std::round(u)) * kPeriod / std::sqrt(2.0);
  const double dv = std::abs(v - std::round(v)) * kPeriod / std::sqrt(2.0);
  if (std::min(du, dv) < 0.75) {
    return 0.16;
  }
  const double cu = std::abs(u - std::floor(u) - 0.5) * kPeriod / std::sqrt(2.0);
  const double cv = std::abs(v - std::floor(v) - 0.5) * kPeriod / std::sqrt(2.0);
  if (cu + cv < 1.3) {
    return 0.4;
  }
  // The field darkens a little towards its edges.
  const double r = std::hypot(dx / cx, dy / cy);
  return 0.66 + 0.2 * std::min(r, 1.0);
}

}  // namespace

IndexedImage CardArtist::Back(int scale) const {
  constexpr int kSamples = 4;
  const int width = kCardWidth * scale;
  const int height = kCardHeight * scale;
  IndexedImage back(width, height, BackPalette(), 0, 0);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      switch (ClassifyCardPixel(x, y, width, height, scale)) {
        case CardPixel::kOutside:
          break;
        case CardPixel::kEdge:
          back.At(x, y) = RampIndex(1.0);
          break;
        case CardPixel::kInside: {
          double sum = 0;
          for (int sy = 0; sy < kSamples; ++sy) {
            for (int sx = 0; sx < kSamples; ++sx) {
              // The pattern is worked out on the designed grid, sampled 4 x 4 per pixel.
              sum += BackShade((x + (sx + 0.5) / kSamples) / scale,
                               (y + (sy + 0.5) / kSamples) / scale);
            }
          }
          back.At(x, y) = RampIndex(sum / (kSamples * kSamples));
          break;
        }
      }
    }
  }
  return back;
}

namespace {

// The program's sign: two cards, one over the other, the one behind showing a red heart in its
// corner and the one in front a large black spade. Places are on a 32 x 32 grid.
// Sizes are odd so each suit sign is symmetric about a pixel column.
struct IconLayout {
  QRectF behind{3, 2, 17, 23};
  QRectF heart{4, 4, 9, 9};
  QRectF front{12, 7, 17, 23};
  QRectF spade{14, 12, 13, 13};
  double corner = 2.5;
};

}  // namespace

IndexedImage CardArtist::AboutIcon(int scale) const {
  const IconLayout layout;
  Canvas icon(kAboutIconSize, kAboutIconSize, kClear, scale);
  QPainterPath behind;
  behind.addRoundedRect(layout.behind, layout.corner, layout.corner);
  icon.FillOutlined(behind, kWhite, kBlack);
  auto sign = [&](int suit, const QRectF& r, std::uint8_t colour) {
    icon.Draw(SuitSprite(suit, static_cast<int>(r.width()), static_cast<int>(r.height()), colour,
                         scale),
              static_cast<int>(r.x()), static_cast<int>(r.y()));
  };
  sign(kHearts, layout.heart, kRed);
  QPainterPath front;
  front.addRoundedRect(layout.front, layout.corner, layout.corner);
  icon.FillOutlined(front, kWhite, kBlack);
  sign(kSpades, layout.spade, kBlack);
  return icon.ToIndexed(FacePalette(), kClear);
}

QImage CardArtist::DesktopIcon(int size) const {
  const IconLayout layout;
  const std::vector<QRgb> palette = FacePalette();
  QImage out(size, size, QImage::Format_ARGB32);
  out.fill(Qt::transparent);
  QPainter p(&out);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.scale(size / 32.0, size / 32.0);
  // Green baize behind the cards.
  QRadialGradient felt(QPointF(16, 13), 22);
  felt.setColorAt(0, QColor(24, 156, 44));
  felt.setColorAt(1, QColor(0, 100, 22));
  p.setPen(QPen(QColor(0, 64, 12), 0.5));
  p.setBrush(felt);
  p.drawRoundedRect(QRectF(1, 1, 30, 30), 6, 6);
  auto drawCard = [&](const QRectF& r) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawRoundedRect(r.translated(0.6, 0.8), layout.corner, layout.corner);
    p.setPen(QPen(QColor(20, 20, 20), 0.5));
    p.setBrush(Qt::white);
    p.drawRoundedRect(r, layout.corner, layout.corner);
  };
  const QRectF behind = layout.behind.translated(0, 1);
  const QRectF front = layout.front.translated(-1, -1);
  drawCard(behind);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(palette[kRed]));
  p.drawPath(SuitIn(kHearts, layout.heart.x(), layout.heart.y() + 1, layout.heart.width(),
                    layout.heart.height()));
  drawCard(front);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(palette[kBlack]));
  p.drawPath(SuitIn(kSpades, layout.spade.x() - 1, layout.spade.y() - 1, layout.spade.width(),
                    layout.spade.height()));
  p.end();
  return out;
}

}  // namespace vorpeth::cardart
