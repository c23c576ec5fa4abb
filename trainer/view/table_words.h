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

// "Hand 1" .. "Hand 4" for hands 0 to 3: the name of a hand's group of slots and count.
std::string HandName(int hand);

// What a count label holds: "Hand 1 count" .. "Hand 4 count", "Running Count", "True Count",
// "Table Total", "Bet"; empty for the four titles, which name themselves.
std::string CountLabelRole(int index);

// The summaries are short enough to be heard out before the next press: the ranks alone, which
// is what a count needs (the suits and every value stay readable on the window itself).

// After a Deal: each hand's ranks, then the cards left.
// "Hand 1: Ten, Eight. Hand 2: Ace, Ace. Hand 3: ... 405 left."
std::string DealSummary(const frmBJMain& form);

// After Show Counts, one sentence: "Running count 1, true count 0.13, table total 1, bet 1 Unit."
// A count with no value yet is "empty".
std::string CountsSummary(const frmBJMain& form);

// After ReShuffle: "Cards Left 416, Decks Left 8."
std::string ShoeSummary(const frmBJMain& form);

}  // namespace vorpeth::view
