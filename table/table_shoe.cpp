#include "table/table_shoe.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace vorpeth::table {

CountTags HiLoTags() {
  CountTags tags{};
  for (int code = 0; code < kCardsPerDeck; ++code) {
    const int rank = code % kRanks;
    tags[static_cast<std::size_t>(code)] = rank <= 4 ? 1 : rank <= 7 ? 0 : -1;
  }
  return tags;
}

namespace {

void CheckPenetration(double penetration) {
  if (!(penetration >= kMinPenetration && penetration <= kMaxPenetration)) {
    throw std::out_of_range("TableShoe: penetration " + std::to_string(penetration) +
                            " is outside 0.5 to 0.9");
  }
}

}  // namespace

TableShoe::TableShoe(int decks, double penetration, std::uint64_t seed, std::uint64_t stream)
    : decks_(decks), size_(decks * kCardsPerDeck), penetration_(penetration), random_(seed, stream) {
  if (decks < kMinDecks || decks > kMaxDecks) {
    throw std::out_of_range("TableShoe: " + std::to_string(decks) + " decks is outside 1 to 8");
  }
  CheckPenetration(penetration);
  tags_ = HiLoTags();
  cards_.resize(static_cast<std::size_t>(size_));
  FactoryOrder();
  Shuffle();
}

void TableShoe::FactoryOrder() {
  for (std::size_t i = 0; i < cards_.size(); ++i) {
    cards_[i] = static_cast<std::uint8_t>(i % kCardsPerDeck);
  }
}

void TableShoe::Restart(std::uint64_t seed, std::uint64_t stream) {
  FactoryOrder();
  random_.Seed(seed, stream);
  Shuffle();
}

void TableShoe::SetPenetration(double penetration) {
  CheckPenetration(penetration);
  penetration_ = penetration;
}

void TableShoe::SetCount(const CountTags& tags, int initial) {
  tags_ = tags;
  initial_ = initial;
  running_ = initial;
}

void TableShoe::PlaceCutCard() {
  cut_ = static_cast<int>(std::lround(penetration_ * Size()));
}

void TableShoe::Shuffle() {
  position_ = 0;
  drawn_ = 0;
  roundStart_ = 0;
  running_ = initial_;
  ++shuffles_;
  PlaceCutCard();
  ShuffleUpTo(cut_);
}

void TableShoe::ShuffleUpTo(int end) {
  // Fisher-Yates from the front: the card for each place is drawn from the places not yet
  // drawn, two draws from each 64-bit value. The generator and the cards are worked on through
  // locals: a store to a byte may alias anything, so through the members the compiler would
  // reload and store the generator's state after every swap.
  Xoshiro256 random = random_;
  std::uint8_t* place = cards_.data() + drawn_;
  std::uint64_t left = static_cast<std::uint64_t>(size_ - drawn_);  // places to draw from, this one included
  const std::uint64_t stop = static_cast<std::uint64_t>(size_ - end);  // left once `end` is reached
  for (; left >= stop + 2; place += 2, left -= 2) {
    const std::uint64_t bits = random.Next();
    std::swap(place[0], place[((bits >> 32) * left) >> 32]);
    std::swap(place[1], place[1 + (((bits & 0xffffffffULL) * (left - 1)) >> 32)]);
  }
  if (left > stop) std::swap(place[0], place[random.Below(static_cast<std::uint32_t>(left))]);
  random_ = random;
  drawn_ = end;
}

void TableShoe::DrawOn() {
  // A round that passes the cut card deals a few cards more; draw them a few at a time.
  constexpr int kAhead = 8;
  if (drawn_ < size_) {
    ShuffleUpTo(std::min(size_, drawn_ + kAhead));
  } else {
    RefillFromDiscards();
  }
}

void TableShoe::RefillFromDiscards() {
  if (roundStart_ == 0) return;  // every card is on the table
  // The round's cards move to the front; the discards behind them are shuffled and dealt on.
  std::rotate(cards_.begin(), cards_.begin() + roundStart_, cards_.end());
  const int onTable = Size() - roundStart_;
  for (int i = Size() - 1; i > onTable; --i) {
    const int j = onTable + static_cast<int>(random_.Below(static_cast<std::uint32_t>(i - onTable + 1)));
    std::swap(cards_[static_cast<std::size_t>(i)], cards_[static_cast<std::size_t>(j)]);
  }
  position_ = onTable;
  drawn_ = Size();
  roundStart_ = 0;
  ++refills_;
  cut_ = 0;  // the cut card is out: the whole shoe is shuffled after this round
}

void TableShoe::StackNext(std::span<const CardCode> cards) {
  ShuffleUpTo(Size());  // a card stacked in a place not yet drawn would be drawn away
  int at = position_;
  for (const CardCode card : cards) {
    auto first = cards_.begin() + at;
    auto found = std::find(first, cards_.end(), static_cast<std::uint8_t>(card));
    if (card < 0 || card >= kCardsPerDeck || found == cards_.end()) {
      throw std::out_of_range("TableShoe::StackNext: card " + std::to_string(card) +
                              " is not left in the shoe");
    }
    std::iter_swap(first, found);
    ++at;
  }
}

}  // namespace vorpeth::table
