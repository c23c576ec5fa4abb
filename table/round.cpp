/*
 * Carries a round from the deal to the settlement as a state machine that pauses at each choice.
 * Deal hands out the cards and then waits for insurance answers or goes on to play; Insure and Act
 * each take one answer and run forward to the next choice or to the end of the round. The shared
 * cursor seat_ and hand_ marks the hand being asked about, and step_ decides which of the two
 * calls is accepted. Play passes through AdvancePlay to DealerPlays and Settle, while a dealer's
 * blackjack found under the up card goes straight to Settle.
 */
#include "table/round.h"

#include "table/one_seat_round.h"

#include <stdexcept>
#include <string>

namespace vorpeth::table {

namespace {

// In units. A hand doubles at most once, so the largest hand bet is 2,000,000, well inside 32
// bits.
constexpr std::int32_t kMaxBet = 1'000'000;

bool IsAce(CardCode card) { return CardValue(card) == 1; }

// The refusals are kept out of line: building their messages in place would make the round's
// steps too big for the compiler to inline into the simulator's loop.
[[noreturn, gnu::cold, gnu::noinline]] void ThrowBadSeats(std::size_t seats, int most) {
  throw std::invalid_argument("Round::Deal: " + std::to_string(seats) + " seats, not 1 to " +
                              std::to_string(most));
}
[[noreturn, gnu::cold, gnu::noinline]] void ThrowBadBet(std::int32_t bet) {
  throw std::invalid_argument("Round::Deal: a bet of " + std::to_string(bet) + " units");
}
[[noreturn, gnu::cold, gnu::noinline]] void ThrowNotAllowed(Action action) {
  throw std::invalid_argument("Round::Act: action " + std::to_string(static_cast<int>(action)) +
                              " is not allowed now");
}

}  // namespace

// Gives the one-seat round in the header a way to the refusal above, which is local to this file,
// so both rounds throw the same exception with the same text.
void internal::ThrowOneSeatNotAllowed(Action action) { ThrowNotAllowed(action); }

template <bool kEvents, bool kOneSeat>
const Seat& BasicRound<kEvents, kOneSeat>::SeatAt(int seat) const {
  if (seat < 0 || seat >= SeatCount()) {
    throw std::out_of_range("Round::SeatAt: seat " + std::to_string(seat));
  }
  return seatState_[static_cast<std::size_t>(seat)];
}

// The hand index is checked against the storage and not against the seat's count of hands. Deal
// clears just the first slot of a seat, so a caller should stay below Seat::hands to read hands of
// this round.
template <bool kEvents, bool kOneSeat>
const Hand& BasicRound<kEvents, kOneSeat>::HandAt(int seat, int hand) const {
  if (seat < 0 || seat >= SeatCount() || hand < 0 || hand >= kMaxHandsPerSeat) {
    throw std::out_of_range("Round::HandAt: seat " + std::to_string(seat) + " hand " +
                            std::to_string(hand));
  }
  return hands_[Slot(seat, hand)];
}

// Deal resets dry_, so the event goes out at most once a round. DealerPlays reads the same flag to
// stop drawing.
template <bool kEvents, bool kOneSeat>
void BasicRound<kEvents, kOneSeat>::ShoeRanDry() {
  if (dry_) return;
  dry_ = true;
  Emit({.kind = RoundEvent::Kind::ShoeDry});
}

// Every check comes before the first change of state, so a refused call leaves the previous round
// as it was. A bet of 0 marks an empty seat: it keeps its index but gets no hand and no cards, and
// at least one seat must have a bet.
template <bool kEvents, bool kOneSeat>
void BasicRound<kEvents, kOneSeat>::Deal(std::span<const std::int32_t> bets) {
  constexpr int kMost = kOneSeat ? 1 : kMaxSeats;
  if (bets.empty() || bets.size() > kMost) [[unlikely]] {
    ThrowBadSeats(bets.size(), kMost);
  }
  bool anyBet = false;
  for (const std::int32_t bet : bets) {
    if (bet < 0 || bet > kMaxBet) [[unlikely]] ThrowBadBet(bet);
    anyBet = anyBet || bet > 0;
  }
  if (!anyBet) [[unlikely]] throw std::invalid_argument("Round::Deal: no seat has a bet");

  seats_ = static_cast<int>(bets.size());
  for (int s = 0; s < SeatCount(); ++s) {
    Seat& seat = seatState_[static_cast<std::size_t>(s)];
    seat = Seat{};
    seat.bet = bets[static_cast<std::size_t>(s)];
    seat.hands = seat.bet > 0 ? 1 : 0;
    // Only the first hand is in play; a split clears each hand it makes.
    hands_[Slot(s, 0)].Clear();
    hands_[Slot(s, 0)].bet_ = seat.bet;
  }
  dealer_.Clear();
  hole_ = kNoCard;
  holeHidden_ = holeShown_ = dealerNatural_ = dry_ = false;
  shoe_->BeginRound();

  // One card to each betting seat, the dealer's up card, a second card to each seat, then the hole
  // card. PlayOneSeat draws in this order too, and the two match card for card only while both
  // keep it.
  for (int s = 0; s < SeatCount(); ++s) {
    if (seatState_[static_cast<std::size_t>(s)].bet > 0) GiveCard(s, 0, hands_[Slot(s, 0)]);
  }
  GiveCard(kDealer, 0, dealer_);
  for (int s = 0; s < SeatCount(); ++s) {
    if (seatState_[static_cast<std::size_t>(s)].bet > 0) GiveCard(s, 0, hands_[Slot(s, 0)]);
  }
  // The hole card joins the dealer's hand at once, so a blackjack is known here, but the shoe is
  // told of it only in ShowHole and the event carries no card. Until then the player's count must
  // not include it.
  if (rules_->holeCardPeek) {
    hole_ = Draw();
    if (hole_ != kNoCard) {
      dealer_.Add(hole_);
      holeHidden_ = true;
      dealerNatural_ = dealer_.Total() == 21;
      Emit({.kind = RoundEvent::Kind::HoleCard, .seat = kDealer});
    }
  }
  // Marked on the dealt cards, before any split, so an Ace and a ten that meet after a split are a
  // plain 21 and do not earn the blackjack payout.
  for (int s = 0; s < SeatCount(); ++s) {
    Hand& hand = hands_[Slot(s, 0)];
    if (hand.size_ == 2 && hand.Total() == 21) hand.natural_ = true;
  }

  if (rules_->insurance && dealer_.Size() > 0 && IsAce(DealerUpCard())) {
    step_ = Step::Insurance;
    NextInsuranceSeat(0);
  } else {
    AfterInsurance();
  }
}

// Stops at the next seat with a bet and leaves the round waiting for Insure. With bets of 5, 0 and
// 5, the answer of seat 0 leads to seat 2, and the answer of seat 2 ends the questions.
template <bool kEvents, bool kOneSeat>
void BasicRound<kEvents, kOneSeat>::NextInsuranceSeat(int from) {
  for (int s = from; s < SeatCount(); ++s) {
    if (seatState_[static_cast<std::size_t>(s)].bet > 0) {
      seat_ = s;
      hand_ = 0;
      return;
    }
  }
  AfterInsurance();
}

template <bool kEvents, bool kOneSeat>
bool BasicRound<kEvents, kOneSeat>::OffersEvenMoney() const {
  return step_ == Step::Insurance && hands_[Slot(seat_, 0)].Natural();
}

template <bool kEvents, bool kOneSeat>
void BasicRound<kEvents, kOneSeat>::Insure(bool take) {
  if (step_ != Step::Insurance) throw std::invalid_argument("Round::Insure: no insurance offered");
  Seat& seat = seatState_[static_cast<std::size_t>(seat_)];
  if (!take) {
    seat.insurance = InsuranceAnswer::Declined;
  } else if (OffersEvenMoney()) {
    seat.insurance = InsuranceAnswer::EvenMoney;
    Hand& hand = hands_[Slot(seat_, 0)];
    // The hand is finished here: play passes over it and Settle pays it one stake whatever the
    // dealer holds.
    hand.evenMoney_ = true;
    hand.done_ = true;
  } else {
    seat.insurance = InsuranceAnswer::Insured;
  }
  Emit({.kind = RoundEvent::Kind::Insurance, .seat = seat_, .answer = seat.insurance});
  NextInsuranceSeat(seat_ + 1);
}

// Does nothing when no hole card is face down, so the card is shown to the shoe once however often
// this is called.
template <bool kEvents, bool kOneSeat>
void BasicRound<kEvents, kOneSeat>::ShowHole() {
  if (!holeHidden_) return;
  holeHidden_ = false;
  holeShown_ = true;
  shoe_->Show(hole_);
  Emit({.kind = RoundEvent::Kind::HoleShown, .seat = kDealer, .card = hole_});
}

template <bool kEvents, bool kOneSeat>
void BasicRound<kEvents, kOneSeat>::AfterInsurance() {
  if (rules_->holeCardPeek && dealerNatural_) {
    // The dealer looks under the Ace or ten and the round ends at once.
    ShowHole();
    Emit({.kind = RoundEvent::Kind::DealerBlackjack, .seat = kDealer});
    Settle();
    return;
  }
  step_ = Step::Play;
  seat_ = 0;
  hand_ = 0;
  AdvancePlay();
}

// Readies a hand for its turn: a split hand takes its second card, and a hand with nothing left
// to decide stands. Returns whether the hand waits for a choice.
template <bool kEvents, bool kOneSeat>
bool BasicRound<kEvents, kOneSeat>::Prepare(Hand& hand) {
  if (hand.done_) return false;
  // A single card means a hand made by a split. It is filled only when its turn comes, so cards
  // leave the shoe in the order the hands are played.
  if (hand.size_ == 1) {
    GiveCard(seat_, hand_, hand);
    if (hand.done_) return false;
    if (hand.splitAces_ && !rules_->hitSplitAces) {
      // A second Ace keeps the hand open if it may be split again; ComputeAllowed then offers just
      // Stand and Split.
      const bool mayResplit = rules_->resplitAces && hand.Pair() &&
                              seatState_[static_cast<std::size_t>(seat_)].hands < rules_->maxHands;
      if (!mayResplit) {
        hand.done_ = true;
        return false;
      }
    }
  }
  if (hand.natural_ || hand.Total() >= 21) {
    hand.done_ = true;
    return false;
  }
  return true;
}

// Walks on from the cursor to the first hand that needs a choice and caches what it may do. The
// seat is held by reference, so hands added by a split are visited too. Past the last seat the
// dealer's turn follows.
template <bool kEvents, bool kOneSeat>
void BasicRound<kEvents, kOneSeat>::AdvancePlay() {
  while (seat_ < SeatCount()) {
    const Seat& seat = seatState_[static_cast<std::size_t>(seat_)];
    while (hand_ < seat.hands) {
      if (Prepare(Current())) {
        allowed_ = ComputeAllowed();
        return;
      }
      ++hand_;
    }
    ++seat_;
    hand_ = 0;
  }
  DealerPlays();
}

// Empty outside the play step, which is also how Act refuses a call made during insurance or after
// the end.
template <bool kEvents, bool kOneSeat>
ActionSet BasicRound<kEvents, kOneSeat>::Allowed() const { return step_ == Step::Play ? allowed_ : ActionSet{}; }

template <bool kEvents, bool kOneSeat>
ActionSet BasicRound<kEvents, kOneSeat>::ComputeAllowed() const {
  ActionSet set;
  const Hand& hand = Current();
  const Seat& seat = seatState_[static_cast<std::size_t>(seat_)];
  set.Add(Action::Stand);
  const bool acesLocked = hand.splitAces_ && !rules_->hitSplitAces;
  if (!acesLocked) set.Add(Action::Hit);
  if (hand.size_ != 2) return set;

  if (!acesLocked && (!hand.fromSplit_ || rules_->doubleAfterSplit)) {
    const int hard = hand.hard_;
    const bool soft = hand.Soft();
    bool mayDouble = true;
    // The limits apply to hard totals only: an Ace and an 8 have a hard count of 9 but are soft,
    // so they may not double here, while 5 and 4 may.
    if (rules_->doubleOn == DoubleOn::NineToEleven) mayDouble = !soft && hard >= 9 && hard <= 11;
    if (rules_->doubleOn == DoubleOn::TenOrEleven) mayDouble = !soft && hard >= 10 && hard <= 11;
    if (mayDouble) set.Add(Action::Double);
  }
  // The first split of Aces needs no special rule, because splitAces_ is not yet set; only Aces
  // that came from a split depend on resplitAces.
  if (hand.Pair() && seat.hands < rules_->maxHands &&
      (!IsAce(hand.Card(0)) || !hand.splitAces_ || rules_->resplitAces)) {
    set.Add(Action::Split);
  }
  if (rules_->surrender == Surrender::Late && !hand.fromSplit_ && seat.hands == 1) {
    set.Add(Action::Surrender);
  }
  return set;
}

// The action is announced before any card it draws. A hit that leaves the hand below 21 keeps the
// cursor where it is; a finished hand moves it on.
template <bool kEvents, bool kOneSeat>
void BasicRound<kEvents, kOneSeat>::Act(Action action) {
  if (!Allowed().Has(action)) {
    ThrowNotAllowed(action);
  }
  Emit({.kind = RoundEvent::Kind::Action, .seat = seat_, .hand = hand_, .action = action});
  Hand& hand = Current();
  switch (action) {
    case Action::Hit:
      GiveCard(seat_, hand_, hand);
      if (hand.Total() >= 21) {
        hand.done_ = true;
      } else {
        allowed_ = ComputeAllowed();
      }
      break;
    case Action::Stand:
      hand.done_ = true;
      break;
    case Action::Double:
      hand.doubled_ = true;
      hand.bet_ *= 2;
      GiveCard(seat_, hand_, hand);
      hand.done_ = true;
      break;
    case Action::Surrender:
      hand.surrendered_ = true;
      hand.done_ = true;
      break;
    case Action::Split: {
      Seat& seat = seatState_[static_cast<std::size_t>(seat_)];
      // The new hand goes right after this one; later hands of the seat move up.
      for (int h = seat.hands; h > hand_ + 1; --h) hands_[Slot(seat_, h)] = hands_[Slot(seat_, h - 1)];
      Hand& second = hands_[Slot(seat_, hand_ + 1)];
      const CardCode moved = hand.Card(1);
      const bool aces = IsAce(moved);
      const std::int32_t bet = hand.bet_;
      second.Clear();
      second.Add(moved);
      second.bet_ = bet;
      second.fromSplit_ = true;
      second.splitAces_ = aces;
      // The cards and the bet are read before Clear empties the hand.
      const CardCode kept = hand.Card(0);
      hand.Clear();
      hand.Add(kept);
      hand.bet_ = bet;
      hand.fromSplit_ = true;
      hand.splitAces_ = aces;
      // Counted before Prepare, whose test for splitting Aces again reads this number: with a
      // limit of 4, the split that makes the fourth hand must already see 4.
      ++seat.hands;
      if (Prepare(hand)) {
        allowed_ = ComputeAllowed();
        return;
      }
      break;
    }
  }
  if (hand.done_) {
    ++hand_;
    AdvancePlay();
  }
}

// Separates hands that need the dealer's full total from bets that need only the second card. With
// no hole card, a lone blackjack against a ten makes the dealer take one card and stop, even on
// 15.
template <bool kEvents, bool kOneSeat>
void BasicRound<kEvents, kOneSeat>::DealerPlays() {
  step_ = Step::Finished;
  bool anyLive = false;
  bool anyOpen = false;  // a bet that the dealer's second card still decides
  for (int s = 0; s < SeatCount(); ++s) {
    const Seat& seat = seatState_[static_cast<std::size_t>(s)];
    if (seat.insurance == InsuranceAnswer::Insured) anyOpen = true;
    for (int h = 0; h < seat.hands; ++h) {
      const Hand& hand = hands_[Slot(s, h)];
      // With no hole card the dealer's blackjack still takes a surrender in full.
      if (hand.surrendered_ && !rules_->holeCardPeek) anyOpen = true;
      if (hand.evenMoney_ || hand.surrendered_ || hand.Busted()) continue;
      if (hand.natural_) {
        anyOpen = true;
      } else {
        anyLive = true;
      }
    }
  }
  if (rules_->holeCardPeek) {
    ShowHole();
  } else if (anyLive || anyOpen) {
    GiveCard(kDealer, 0, dealer_);
    dealerNatural_ = dealer_.Size() == 2 && dealer_.Total() == 21;
    if (dealerNatural_) Emit({.kind = RoundEvent::Kind::DealerBlackjack, .seat = kDealer});
  }
  if (anyLive && !dealerNatural_) {
    // A dry shoe must end the loop, since the total could otherwise stay below 17 forever. Ace and
    // 6 draw again only when dealerHitsSoft17 is set; ten and 7 stand.
    while (!dry_ && (dealer_.Total() < 17 ||
                     (dealer_.Total() == 17 && dealer_.Soft() && rules_->dealerHitsSoft17))) {
      GiveCard(kDealer, 0, dealer_);
    }
  }
  Settle();
}

// The order of the tests carries the rules. Even money comes before the blackjack test because
// such a hand has both marks, a blackjack comes before the dealer's blackjack so that the two
// push, and a busted hand comes before the dealer's bust so that it still loses. Equal totals
// match no case and stay at 0.
template <bool kEvents, bool kOneSeat>
void BasicRound<kEvents, kOneSeat>::Settle() {
  step_ = Step::Finished;
  const int dealerTotal = dealer_.Total();
  const bool dealerBust = dealer_.Busted();
  for (int s = 0; s < SeatCount(); ++s) {
    Seat& seat = seatState_[static_cast<std::size_t>(s)];
    seat.result = 0;
    if (seat.bet == 0) continue;
    for (int h = 0; h < seat.hands; ++h) {
      Hand& hand = hands_[Slot(s, h)];
      const Tenths stake = UnitsToTenths(hand.bet_);
      Tenths result = 0;
      if (hand.evenMoney_) {
        result = stake;
      } else if (hand.surrendered_) {
        // With no hole card the surrender came before the dealer's blackjack, which takes it all.
        result = dealerNatural_ && !rules_->holeCardPeek ? -stake : -stake / 2;
      } else if (hand.natural_) {
        // Multiplies before dividing to keep the result whole: a bet of 3 is 30 tenths and pays 45
        // at 3:2 or 36 at 6:5. Dividing 3 by 2 first would pay only 30.
        result = dealerNatural_ ? 0 : stake * rules_->blackjackNum / rules_->blackjackDen;
      } else if (hand.Busted()) {
        result = -stake;
      } else if (dealerNatural_) {
        result = -stake;
      } else if (dealerBust || hand.Total() > dealerTotal) {
        result = stake;
      } else if (hand.Total() < dealerTotal) {
        result = -stake;
      }
      hand.result_ = result;
      hand.done_ = true;
      seat.result += result;
      Emit({.kind = RoundEvent::Kind::Settled, .seat = s, .hand = h, .amount = result});
    }
    if (seat.insurance == InsuranceAnswer::Insured) {
      // Half the seat's first bet, whatever doubles or splits followed. On a bet of 1 the stake is
      // 5 tenths, which wins 10 or loses 5, so against a dealer's blackjack the win covers the
      // lost bet of 10.
      const Tenths stake = UnitsToTenths(seat.bet) / 2;
      seat.insuranceResult = dealerNatural_ ? 2 * stake : -stake;
      seat.result += seat.insuranceResult;
      Emit({.kind = RoundEvent::Kind::InsuranceSettled, .seat = s, .amount = seat.insuranceResult});
    }
  }
}

template <bool kEvents, bool kOneSeat>
Tenths BasicRound<kEvents, kOneSeat>::TableResult() const {
  Tenths total = 0;
  for (int s = 0; s < SeatCount(); ++s) total += seatState_[static_cast<std::size_t>(s)].result;
  return total;
}

// Doubles and splits are counted through the bets of the hands, and a surrendered hand counts in
// full. A bet of 2, insured and then doubled, gives 40 + 10 = 50 tenths.
template <bool kEvents, bool kOneSeat>
Tenths BasicRound<kEvents, kOneSeat>::Staked() const {
  Tenths total = 0;
  for (int s = 0; s < SeatCount(); ++s) {
    const Seat& seat = seatState_[static_cast<std::size_t>(s)];
    for (int h = 0; h < seat.hands; ++h) total += UnitsToTenths(hands_[Slot(s, h)].bet_);
    if (seat.insurance == InsuranceAnswer::Insured) total += UnitsToTenths(seat.bet) / 2;
  }
  return total;
}

// The member bodies above are in a source file, so other files can link only against combinations
// instantiated like this one.
template class BasicRound<true, false>;

}  // namespace vorpeth::table
