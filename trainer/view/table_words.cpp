#include "trainer/view/table_words.h"

#include <stdexcept>

#include "cards/card.h"
#include "cards/card_words.h"
#include "trainer/frm_bj_main.h"

namespace vorpeth::view {

std::string CardSlotName(std::optional<CardCode> picture) {
  if (!picture || *picture == kBlankPicture) return "empty";
  if (*picture == kNoCard) return "card back";
  return Card().ShowCard(*picture);
}

std::string CardSlotPlace(int slot) {
  if (slot < 1 || slot > frmBJMain::kSlots) {
    throw std::out_of_range("CardSlotPlace: slot " + std::to_string(slot));
  }
  const int hand = (slot - 1) / frmBJMain::kCardsPerHand + 1;
  const int place = (slot - 1) % frmBJMain::kCardsPerHand + 1;
  return "Hand " + std::to_string(hand) + ", card " + std::to_string(place);
}

std::string HandName(int hand) {
  if (hand < 0 || hand >= frmBJMain::kHands) {
    throw std::out_of_range("HandName: hand " + std::to_string(hand));
  }
  return "Hand " + std::to_string(hand + 1);
}

std::string CountLabelRole(int index) {
  if (index >= 0 && index < frmBJMain::kHands) {
    return HandName(index) + " count";
  }
  switch (index) {
    case frmBJMain::kRunningCountLabel:
      return "Running Count";
    case frmBJMain::kTrueCountLabel:
      return "True Count";
    case frmBJMain::kTableTotalLabel:
      return "Table Total";
    case frmBJMain::kBetLabel:
      return "Bet";
    case frmBJMain::kRunningCountTitle:
    case frmBJMain::kTrueCountTitle:
    case frmBJMain::kTableTotalTitle:
    case frmBJMain::kBetTitle:
      return "";
    default:
      throw std::out_of_range("CountLabelRole: label " + std::to_string(index));
  }
}

std::string ShoeSummary(const frmBJMain& form) {
  return "Cards Left " + form.txtCardsLeft() + ", Decks Left " + form.txtCardsLeftbyDecks() + ".";
}

std::string DealSummary(const frmBJMain& form) {
  std::string summary;
  for (int hand = 0; hand < frmBJMain::kHands; ++hand) {
    std::string cards;
    for (int place = 1; place <= frmBJMain::kCardsPerHand; ++place) {
      const auto& picture = form.Card(hand * frmBJMain::kCardsPerHand + place).Picture;
      if (!picture || *picture == kBlankPicture) continue;
      cards += cards.empty() ? "" : ", ";
      cards += *picture == kNoCard ? CardSlotName(picture)
                                   : std::string(RankWordOf(*picture, "DealSummary"));
    }
    summary += HandName(hand) + ": " + (cards.empty() ? "empty" : cards) + ". ";
  }
  return summary + form.txtCardsLeft() + " left.";
}

std::string CountsSummary(const frmBJMain& form) {
  struct Said {
    int index;
    const char* words;
  };
  std::string summary;
  for (const Said& s : {Said{frmBJMain::kRunningCountLabel, "Running count "},
                        Said{frmBJMain::kTrueCountLabel, "true count "},
                        Said{frmBJMain::kTableTotalLabel, "table total "},
                        Said{frmBJMain::kBetLabel, "bet "}}) {
    const std::string& caption = form.lblCount(s.index).Caption;
    summary += (summary.empty() ? "" : ", ") + std::string(s.words) +
               (caption.empty() ? "empty" : caption);
  }
  return summary + ".";
}

}  // namespace vorpeth::view
