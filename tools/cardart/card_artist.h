#ifndef VORPETH_TOOLS_CARDART_CARD_ARTIST_H_
#define VORPETH_TOOLS_CARDART_CARD_ARTIST_H_

#include <QImage>
#include <QString>
#include <cstdint>
#include <vector>

#include "shoe/card_code.h"
#include "tools/cardart/indexed_image.h"

namespace vorpeth::cardart {

inline constexpr int kCardWidth = kCardPictureWidth;
inline constexpr int kCardHeight = kCardPictureHeight;
inline constexpr int kBackCode = 52;
inline constexpr int kAboutIconSize = 32;

// The eight colours of a face and of the About icon. The transparent entry carries the table's
// green, so a viewer that ignores transparency still shows the card on the table.
enum FaceColour : std::uint8_t {
  kClear = 0,
  kWhite,
  kBlack,
  kRed,
  kGold,
  kBlue,
  kGrey,
  kSkin,
};
std::vector<QRgb> FacePalette();

// Draws the card pictures: code = suit * 13 + rank, rank 0 Two .. 8 Ten, 9 Jack, 10 Queen,
// 11 King, 12 Ace; suit 0 Clubs, 1 Diamonds, 2 Hearts, 3 Spades; 52 the back.
class CardArtist {
 public:
  // Loads the index font from `fontFile`; throws std::runtime_error when Qt cannot load it.
  // Needs a QGuiApplication.
  explicit CardArtist(const QString& fontFile);

  // Each picture is drawn at `scale` times its designed size (73 x 97 for a card, 32 x 32 for the
  // About icon); at scale 1 it is the designed picture, pixel for pixel.
  IndexedImage Face(int code, int scale = 1) const;  // 0 to 51, 8 colours
  IndexedImage Back(int scale = 1) const;            // 128 colours
  IndexedImage AboutIcon(int scale = 1) const;       // the face palette
  QImage DesktopIcon(int size) const;                // size x size, full colour with alpha

 private:
  QString family_;
};

}  // namespace vorpeth::cardart

#endif  // VORPETH_TOOLS_CARDART_CARD_ARTIST_H_
