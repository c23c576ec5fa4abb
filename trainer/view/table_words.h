#pragma once

// What the trainer window says to a screen reader, in words: the card in each slot, what each
// count label holds, and the one-breath summaries spoken after Deal, Show Counts and ReShuffle.
// The card words are the toolkit's card names; everything else is read off the window's model,
// so a summary says exactly what the window shows.

#include <optional>
#include <string>

#include "shoe/card_code.h"

namespace vorpeth {
class frmBJMain;
}

namespace vorpeth::view {

// "Ten of Hearts" for a face, "card back" for the no-card code 52, "empty" for the blank
// picture 53 or a slot that never had a picture.
std::string CardSlotName(std::optional<CardCode> picture);

// Which hand and place a slot 1 to 16 holds: "Hand 1, card 1" .. "Hand 4, card 4". Hands are
// counted from 1 here, as a player counts them.
std::string CardSlotPlace(int slot);

// What a count label holds: "Hand 1 count" .. "Hand 4 count", "Running Count", "True Count",
// "Table Total", "Bet"; empty for the four titles, which name themselves.
std::string CountLabelRole(int index);

// After a Deal: each hand's cards, then what is left in the shoe.
// "Hand 1: Ten of Clubs, Eight of Clubs. Hand 2: ... Cards Left 405, Decks Left 7.79."
std::string DealSummary(const frmBJMain& form);

// After Show Counts: every count the window reveals, in reading order.
// "Hand 1 count -1. Hand 2 count -2. ... Running Count 1. True Count 0.13. Table Total 1.
// Bet 1 Unit."
std::string CountsSummary(const frmBJMain& form);

// After ReShuffle: "Cards Left 416, Decks Left 8."
std::string ShoeSummary(const frmBJMain& form);

}  // namespace vorpeth::view
