#pragma once

// The plays of a hand and the letters a basic-strategy chart writes them with.

#include <optional>
#include <string_view>

namespace vorpeth {

// One thing the player can do with a hand.
enum class Action : unsigned char { Stand, Hit, Double, Split, Surrender };
inline constexpr int kActions = 5;

// A chart cell: the play, and for doubles and surrenders what to do where that play is not
// allowed (after a split, or with three or more cards).
//
//   letter | play
//   -------+------------------------------------
//   H      | hit
//   S      | stand
//   Dh     | double, else hit
//   Ds     | double, else stand
//   P      | split
//   Rh     | surrender, else hit
//   Rs     | surrender, else stand
//   Rp     | surrender, else split
enum class Play : unsigned char {
  Hit,
  Stand,
  DoubleHit,
  DoubleStand,
  Split,
  SurrenderHit,
  SurrenderStand,
  SurrenderSplit,
};

// "H", "S", "Dh", "Ds", "P", "Rh", "Rs", "Rp".
std::string_view ChartLetter(Play play);
// The play a letter names (exactly as above), or nothing.
std::optional<Play> PlayOfLetter(std::string_view letter);
// "hit", "stand", "double, else hit", ... for captions and screen readers.
std::string_view PlayWords(Play play);

// The action a chart cell takes first: Double for Dh and Ds, Surrender for Rh, Rs and Rp.
Action FirstAction(Play play);

// "stand", "hit", "double", "split", "surrender".
std::string_view ActionName(Action action);

}  // namespace vorpeth
