#include "strategy/play.h"

#include <array>

namespace vorpeth {
namespace {

struct PlayText {
  Play play;
  std::string_view letter;
  std::string_view words;
  Action first;
};

constexpr std::array<PlayText, 8> kPlays = {{
    {Play::Hit, "H", "hit", Action::Hit},
    {Play::Stand, "S", "stand", Action::Stand},
    {Play::DoubleHit, "Dh", "double, else hit", Action::Double},
    {Play::DoubleStand, "Ds", "double, else stand", Action::Double},
    {Play::Split, "P", "split", Action::Split},
    {Play::SurrenderHit, "Rh", "surrender, else hit", Action::Surrender},
    {Play::SurrenderStand, "Rs", "surrender, else stand", Action::Surrender},
    {Play::SurrenderSplit, "Rp", "surrender, else split", Action::Surrender},
}};

const PlayText& TextOf(Play play) { return kPlays[static_cast<std::size_t>(play)]; }

}  // namespace

std::string_view ChartLetter(Play play) { return TextOf(play).letter; }
std::string_view PlayWords(Play play) { return TextOf(play).words; }
Action FirstAction(Play play) { return TextOf(play).first; }

std::optional<Play> PlayOfLetter(std::string_view letter) {
  for (const auto& p : kPlays) {
    if (p.letter == letter) return p.play;
  }
  return std::nullopt;
}

std::string_view ActionName(Action action) {
  static constexpr std::array<std::string_view, kActions> kNames = {"stand", "hit", "double",
                                                                    "split", "surrender"};
  return kNames[static_cast<std::size_t>(action)];
}

}  // namespace vorpeth
