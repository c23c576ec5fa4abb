#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/alert.h"
#include "shoe/card_code.h"

namespace vorpeth {

// A poker hand of up to seven cards: the player's two, added one at a time, and the five of the
// board, set together. It ranks five cards into one score and a description, and picks the best
// five of seven. Cards are card codes; -1 means no card. No input is validated: a code whose
// remainder by 13 is negative has no rank, and using it throws std::out_of_range.
//
// A score orders hands: a category base (0 high card, 1000 one pair, ... 8000 straight flush)
// plus rank terms whose weights fall by a factor of 100, so a higher score is a better hand and
// equal scores are equal hands.
class Hand {
 public:
  // `warnings` shows "Not 7 Cards"; nullptr gives the console default. The Alert must outlive
  // the hand.
  explicit Hand(Alert* warnings = nullptr);

  // Puts the card into slot CardCount and counts it; an eighth card throws std::out_of_range
  // and changes nothing.
  void AddCard(CardCode iCard);
  // All seven slots, held or not.
  std::array<CardCode, 7> ShowHand() const;
  // Counts no card any more; the slots and the last result stay.
  void NewHand();
  // The rank word of a code; a negative remainder by 13 throws std::out_of_range.
  std::string ShowRank(CardCode iCard) const;
  // Sorts the held cards by rank and ranks them: sets and returns the score, sets the words.
  // Meant for five held cards; with more, groups count every card while straight, flush and high
  // card read slots 0 to 4. A held -1 throws std::out_of_range and leaves score and words as they
  // were.
  double ScoreHand();
  // The suit word by thresholds: Clubs below 13, Diamonds below 26, Hearts below 39, else Spades.
  std::string ShowSuit(CardCode iCard) const;
  // The words of the last evaluation, empty before the first.
  std::string ShowTextRank() const;
  // The score of the last evaluation, 0 before the first.
  double ShowScore() const;
  // Scores every five of the seven slots and keeps the best (on equal scores the latest of the
  // 21 subsets in lexicographic order of slots): slots 0 to 4 then hold it in rank order, slots
  // 5 and 6 stay as they were, and the hand holds five cards. Warns "Not 7 Cards" first when
  // fewer than seven are held, then searches the slots as they stand.
  std::array<CardCode, 7> BestFive();
  // Loads slots 0 to 4 from the seven cards saved by the last BestFive, slot k from saved slot
  // c(k+1). A slot index outside 0 to 6 throws std::out_of_range; the slots loaded before it stay.
  bool BuildHand(std::int16_t c1, std::int16_t c2, std::int16_t c3, std::int16_t c4,
                 std::int16_t c5);
  // Puts the five board cards into slots 2 to 6 and makes the hand hold seven cards. Fewer than
  // five elements throw std::out_of_range at the first missing one; the count then stays.
  void WindowHand(std::span<const CardCode> aWindowHand);

  // The number of cards held: the next AddCard writes that slot.
  std::int16_t ShowCardCount() const;

 private:
  void SortHand();
  void SwapCards(std::int16_t p, std::int16_t q);
  double RankHand();
  void AppendGroup(int rank);
  void AppendKicker(int rank);

  std::unique_ptr<Alert> defaultWarnings_;
  Alert* warnings_;

  std::array<CardCode, 7> HandCards{-1, -1, -1, -1, -1, -1, -1};
  double Score = 0;
  std::string TextRank;
  std::array<int, 8> RankGroups{};
  int GroupCount = 0;
  int KickerCount = 0;
  std::array<int, 8> Kickers{};
  std::int16_t CardCount = 0;
  std::array<CardCode, 7> SavedCards{};
};

}  // namespace vorpeth
