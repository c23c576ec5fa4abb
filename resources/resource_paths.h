#ifndef VORPETH_RESOURCES_RESOURCE_PATHS_H_
#define VORPETH_RESOURCES_RESOURCE_PATHS_H_

// Where the pictures embedded by the vorpeth_resources library live in Qt's resource system.
// Linking vorpeth_resources is all a program needs: the pictures are registered before main().
//
//   :/cards/00.gif .. :/cards/51.gif  the faces, by card code (suit * 13 + rank; rank 0 Two ..
//                                     12 Ace, suit 0 Clubs, 1 Diamonds, 2 Hearts, 3 Spades)
//   :/cards/52.gif                    the card back
//   :/cards/00@2x.gif .. 52@2x.gif    the same pictures drawn at twice the size, for screens of
//   :/cards/00@3x.gif .. 52@3x.gif    two device pixels a pixel, and at three times
//   :/about_icon.gif                  32 x 32, the About box's icon (and @2x, @3x)
//   :/vorpeth.png                     128 x 128, the program's window and desktop icon
//
// Each card picture is 73 x 97 pixels with transparent rounded corners (146 x 194 at 2x).

#include <QString>

namespace vorpeth {

inline constexpr int kCardPictureCount = 53;  // the faces 0 to 51 and the back 52

// The resource path of the picture of `code`, 0 to 52. Throws std::out_of_range otherwise: the
// blank picture 53 is no file but the absence of a picture.
QString CardPicturePath(int code);

// The pictures are drawn at these scales: 1 (the designed size), 2 and 3.
inline constexpr int kPictureScales[] = {1, 2, 3};

// The resource path of the picture of `code` drawn at `scale` (1, 2 or 3): ":/cards/08@2x.gif".
// Throws std::out_of_range for another code or scale.
QString CardPicturePath(int code, int scale);

// The About icon drawn at `scale` (1, 2 or 3); throws std::out_of_range for another scale.
QString AboutIconPath(int scale);

inline constexpr const char* kAboutIconPath = ":/about_icon.gif";
inline constexpr const char* kAppIconPath = ":/vorpeth.png";

}  // namespace vorpeth

#endif  // VORPETH_RESOURCES_RESOURCE_PATHS_H_
