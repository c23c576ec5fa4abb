#pragma once

// One round of blackjack at a table of one to seven seats, played by the rules in `PlayRules`
// from a `TableShoe`. The round is a small state machine: `Deal` lays the first cards, then the
// round waits for the choices it needs (an insurance answer per seat, then a play per hand,
// seat by seat from the dealer's left), and after the last choice the dealer plays and every
// bet is settled. Nothing else decides anything: the window, the program's own seats, the tests
// and the simulator all feed their choices into this one class, so they play the same game.
//
// Deal order: one card to each seat, the dealer's up card, a second card to each seat, then,
// when the rules have a hole card, the dealer's hole card. A split hand takes its second card
// when its turn comes. Cards are added to the shoe's running count as they are shown; the hole
// card when it is turned over.

#include <array>
#include <cstdint>
#include <span>

#include "shoe/card_code.h"
#include "strategy/play.h"
#include "table/money.h"
#include "table/play_rules.h"
#include "table/table_shoe.h"

namespace vorpeth::table {

inline constexpr int kMaxSeats = 7;
inline constexpr int kMaxHandsPerSeat = 4;
// A hand holds at most 21 cards below 22 and one more to bust; the dealer stops sooner.
inline constexpr int kMaxHandCards = 22;

// A set of actions, one bit each.
class ActionSet {
 public:
  constexpr ActionSet() = default;
  constexpr bool Has(Action a) const { return (bits_ >> static_cast<int>(a)) & 1U; }
  constexpr void Add(Action a) { bits_ |= 1U << static_cast<unsigned>(a); }
  constexpr unsigned Bits() const { return bits_; }
  constexpr bool operator==(const ActionSet&) const = default;

 private:
  unsigned bits_ = 0;
};

namespace internal {
inline constexpr std::array<std::uint8_t, kCardsPerDeck> kCardValues = [] {
  std::array<std::uint8_t, kCardsPerDeck> values{};
  for (int code = 0; code < kCardsPerDeck; ++code) {
    const int rank = code % kRanks;
    values[static_cast<std::size_t>(code)] = static_cast<std::uint8_t>(rank == 12 ? 1 : rank >= 8 ? 10 : rank + 2);
  }
  return values;
}();
}  // namespace internal

// The blackjack value of a card code 0 to 51: 2 to 10, an Ace 1 (the hand makes it 11 when it
// can).
constexpr int CardValue(CardCode card) { return internal::kCardValues[static_cast<std::size_t>(card)]; }

class Hand {
 public:
  int Size() const { return size_; }
  CardCode Card(int i) const { return cards_[static_cast<std::size_t>(i)]; }
  std::span<const CardCode> Cards() const { return {cards_.data(), static_cast<std::size_t>(size_)}; }
  // The hard total counts every Ace as one.
  int HardTotal() const { return hard_; }
  // Soft: an Ace counts eleven without passing 21.
  bool Soft() const { return total_ != hard_; }
  int Total() const { return total_; }
  bool Busted() const { return hard_ > 21; }
  // Two cards of the same value (any two tens are a pair).
  bool Pair() const { return size_ == 2 && CardValue(cards_[0]) == CardValue(cards_[1]); }
  // Twenty-one in the first two cards of a hand that was not split.
  bool Natural() const { return natural_; }
  int BetUnits() const { return bet_; }
  bool Doubled() const { return doubled_; }
  bool Surrendered() const { return surrendered_; }
  bool FromSplit() const { return fromSplit_; }
  bool SplitAces() const { return splitAces_; }
  bool Done() const { return done_; }
  // What the hand won or lost once the round is settled (the insurance stake apart).
  Tenths Result() const { return result_; }

 private:
  template <bool, bool>
  friend class BasicRound;
  void Clear() {  // the cards past size_ are never read
    size_ = hard_ = total_ = 0;
    hasAce_ = natural_ = doubled_ = surrendered_ = fromSplit_ = splitAces_ = done_ = evenMoney_ = false;
    bet_ = 0;
    result_ = 0;
  }
  void Add(CardCode card) {
    cards_[static_cast<std::size_t>(size_++)] = card;
    const int v = CardValue(card);
    hard_ += v;
    hasAce_ = hasAce_ || v == 1;
    total_ = hasAce_ && hard_ <= 11 ? hard_ + 10 : hard_;
  }

  // No member is a byte: a store to a byte may alias any object, which would make the compiler
  // reload the shoe and the rules after every card the round deals.
  std::array<CardCode, kMaxHandCards> cards_{};
  int size_ = 0;
  int hard_ = 0;
  int total_ = 0;  // kept with each card: the round and its players read it at every step
  bool hasAce_ = false;
  bool natural_ = false;
  bool doubled_ = false;
  bool surrendered_ = false;
  bool fromSplit_ = false;
  bool splitAces_ = false;
  bool done_ = false;
  bool evenMoney_ = false;
  std::int32_t bet_ = 0;
  Tenths result_ = 0;
};

enum class InsuranceAnswer : std::uint8_t { NotOffered, Declined, Insured, EvenMoney };

struct Seat {
  std::int32_t bet = 0;   // units; 0 sits the round out
  int hands = 0;
  InsuranceAnswer insurance = InsuranceAnswer::NotOffered;
  Tenths insuranceResult = 0;
  Tenths result = 0;      // every hand and the insurance together
};

// What the round waits for.
enum class Step : std::uint8_t { Insurance, Play, Finished };

// What happened, in the order it happened; the window announces these.
struct RoundEvent {
  enum class Kind : std::uint8_t {
    Card,          // `card` to `seat`'s hand `hand`, or to the dealer (seat -1) face up
    HoleCard,      // the dealer's hole card, face down
    HoleShown,     // the hole card turned over: `card`
    Insurance,     // `seat` answered: `answer`
    Action,        // `seat`'s hand `hand` took `action`
    DealerBlackjack,
    Settled,       // `seat`'s hand `hand` settled for `amount`
    InsuranceSettled,  // `seat`'s insurance stake settled for `amount`
    ShoeDry,       // no card left at all: the hand stands as it is
  };
  Kind kind;
  int seat = -1;
  int hand = 0;
  CardCode card = kNoCard;
  Action action = Action::Stand;
  InsuranceAnswer answer = InsuranceAnswer::NotOffered;
  Tenths amount = 0;
};

class RoundListener {
 public:
  virtual ~RoundListener() = default;
  virtual void OnEvent(const RoundEvent& event) = 0;
};

// `kEvents` false makes the same round with no listener at all, for the simulator's loop, which
// would otherwise build and test for an event at every card. `kOneSeat` makes it a round of one
// seat, whose loops over the seats the compiler then takes out.
template <bool kEvents, bool kOneSeat = false>
class BasicRound {
 public:
  static constexpr int kDealer = -1;

  // The rules and the shoe must outlive the round; `listener` may be null (a silent round never
  // calls it).
  BasicRound(const PlayRules& rules, TableShoe& shoe, RoundListener* listener = nullptr)
      : rules_(&rules), shoe_(&shoe), listener_(listener) {}

  void SetListener(RoundListener* listener)
    requires kEvents
  {
    listener_ = listener;
  }

  // Starts a round with one bet in units per seat (1 to 7 seats, or exactly 1 in a round of one
  // seat; 0 sits a seat out; at least one bet). A bet outside 0 to 1,000,000 units, or no bet at all, throws std::invalid_argument.
  void Deal(std::span<const std::int32_t> bets);

  Step Next() const { return step_; }
  int Seats() const { return SeatCount(); }
  int CurrentSeat() const { return seat_; }
  int CurrentHand() const { return hand_; }
  const Seat& SeatAt(int seat) const;
  const Hand& HandAt(int seat, int hand) const;
  // The hand the round waits on at Step::Play.
  const Hand& ActiveHand() const { return hands_[Slot(seat_, hand_)]; }
  const Hand& Dealer() const { return dealer_; }
  CardCode DealerUpCard() const { return static_cast<CardCode>(dealer_.Card(0)); }
  bool HoleCardShown() const { return holeShown_; }
  bool DealerBlackjack() const { return dealerNatural_; }

  // At Step::Insurance: the current seat's answer; for a seat holding a blackjack, taking is
  // even money. Moves on to the next seat, then to the peek and the play.
  void Insure(bool take);
  // The current seat holds a blackjack, so its insurance question is even money.
  bool OffersEvenMoney() const;

  // At Step::Play: what the current hand may do, and doing it. An action not allowed throws
  // std::invalid_argument.
  ActionSet Allowed() const;
  void Act(Action action);

  // Cards not yet seen by the players: the shoe's and a hidden hole card.
  int UnseenCards() const { return shoe_->CardsLeft() + (holeHidden_ ? 1 : 0); }

  // Once finished: what the whole table won or lost this round, and the units staked (bets,
  // doubles, splits and insurance stakes, in tenths).
  Tenths TableResult() const;
  Tenths Staked() const;

  const PlayRules& Rules() const { return *rules_; }

 private:
  Hand& Current() { return hands_[Slot(seat_, hand_)]; }
  const Hand& Current() const { return hands_[Slot(seat_, hand_)]; }
  int SeatCount() const {
    if constexpr (kOneSeat) {
      return 1;
    } else {
      return seats_;
    }
  }
  // In a round of one seat, seat is always 0.
  static std::size_t Slot(int seat, int hand) {
    if constexpr (kOneSeat) {
      return static_cast<std::size_t>(hand);
    } else {
      return static_cast<std::size_t>(seat * kMaxHandsPerSeat + hand);
    }
  }
  CardCode Draw() {
    const CardCode card = shoe_->Deal();
    if (card == kNoCard) ShoeRanDry();
    return card;
  }
  void ShoeRanDry();
  void GiveCard(int seat, int hand, Hand& target) {
    const CardCode card = Draw();
    if (card == kNoCard) {
      target.done_ = true;
      return;
    }
    target.Add(card);
    shoe_->Show(card);
    Emit({.kind = RoundEvent::Kind::Card, .seat = seat, .hand = hand, .card = card});
  }
  void Emit(const RoundEvent& event) {
    if constexpr (kEvents) {
      if (listener_ != nullptr) listener_->OnEvent(event);
    }
  }
  void NextInsuranceSeat(int from);
  ActionSet ComputeAllowed() const;
  void AfterInsurance();
  void AdvancePlay();
  bool Prepare(Hand& hand);
  void ShowHole();
  void DealerPlays();
  void Settle();

  const PlayRules* rules_;
  TableShoe* shoe_;
  RoundListener* listener_;
  std::array<Seat, kMaxSeats> seatState_{};
  std::array<Hand, kMaxSeats * kMaxHandsPerSeat> hands_{};
  Hand dealer_{};
  CardCode hole_ = kNoCard;
  int seats_ = 0;
  int seat_ = 0;
  int hand_ = 0;
  Step step_ = Step::Finished;
  ActionSet allowed_;  // what the current hand may do, made when it comes to a choice
  bool holeHidden_ = false;
  bool holeShown_ = false;
  bool dealerNatural_ = false;
  bool dry_ = false;
};

extern template class BasicRound<true, false>;

// The round the window, the sitting and the tests play, telling its listener every event. (The
// simulator plays its one seat by `PlayOneSeat`, which is tested to play this same game.)
using Round = BasicRound<true>;

}  // namespace vorpeth::table
