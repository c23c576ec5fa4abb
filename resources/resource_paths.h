#ifndef VORPETH_RESOURCES_RESOURCE_PATHS_H_
#define VORPETH_RESOURCES_RESOURCE_PATHS_H_

// Where the pictures embedded by the vorpeth_resources library live in Qt's resource system.
// Linking vorpeth_resources is all a program needs: the pictures are registered before main().
//
//   :/cards/00.gif .. :/cards/51.gif  the faces, by card code (suit * 13 + rank; rank 0 Two ..
//                                     12 Ace, suit 0 Clubs, 1 Diamonds, 2 Hearts, 3 Spades)
//   :/cards/52.gif                    the card back
//   :/about_icon.gif                  32 x 32, the About box's icon
//   :/vorpeth.png                     128 x 128, the program's window and desktop icon
//
// Each card picture is 73 x 97 pixels with transparent rounded corners.

#include <QString>

namespace vorpeth {

inline constexpr int kCardPictureCount = 53;  // the faces 0 to 51 and the back 52

// The resource path of the picture of `code`, 0 to 52. Throws std::out_of_range otherwise: the
// blank picture 53 is no file but the absence of a picture.
QString CardPicturePath(int code);

inline constexpr const char* kAboutIconPath = ":/about_icon.gif";
inline constexpr const char* kAppIconPath = ":/vorpeth.png";

}  // namespace vorpeth

#endif  // VORPETH_RESOURCES_RESOURCE_PATHS_H_
