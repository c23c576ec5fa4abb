#include "table/table_session.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "cards/card.h"
#include "strategy/chart.h"
#include "strategy/index_plays.h"

namespace vorpeth::table {

namespace {

std::string Dollars(Tenths tenths) {
  const Tenths magnitude = tenths < 0 ? -tenths : tenths;
  char text[48];
  if (magnitude % 10 == 0) {
    std::snprintf(text, sizeof text, "%lld", static_cast<long long>(magnitude / 10));
  } else {
    std::snprintf(text, sizeof text, "%lld.%lld0", static_cast<long long>(magnitude / 10),
                  static_cast<long long>(magnitude % 10));
  }
  return text;
}

// The sign is put in front of the built text: GCC 12 warns, wrongly, on a literal plus a string
// here once the linker inlines it (GCC bug 105329).
std::string SignedDollars(Tenths tenths) {
  std::string text = Dollars(tenths);
  text.insert(text.begin(), tenths < 0 ? '-' : '+');
  return text;
}

std::string CardName(CardCode card) { return Card().ShowCard(card); }

// The index plays take seconds to work out: a sitting at the rules and count of a recent one
// takes the table worked out for it.
IndexTable IndexTableFor(const TableRules& rules, const ValueTags& tags) {
  struct Worked {
    TableRules rules;
    ValueTags tags;
    IndexTable table;
  };
  static std::mutex mutex;
  static std::vector<Worked> recent;
  const std::lock_guard lock(mutex);
  for (const Worked& w : recent) {
    if (w.rules == rules && w.tags == tags) return w.table;
  }
  IndexTable table = ComputeIndexTable(rules, tags);
  if (recent.size() == 8) recent.erase(recent.begin());
  recent.push_back({rules, tags, table});
  return table;
}

std::string TotalText(const Hand& hand) {
  // Told as each card comes, before the round has marked its naturals.
  if (hand.Natural() || (hand.Size() == 2 && hand.Total() == 21 && !hand.FromSplit())) return "blackjack";
  if (hand.Busted()) return "bust";
  return (hand.Soft() ? "soft " : "") + std::to_string(hand.Total());
}

// "hits", "stands", "doubles", "splits", "surrenders"; "hit", ... for "You".
std::string ActionVerb(Action a, bool you) {
  const std::string base(ActionName(a));
  return you ? base : base + "s";
}

}  // namespace

void CheckSettings(const TableSettings& s) {
  CheckRules(s.rules);
  auto fail = [](const std::string& why) { throw std::invalid_argument(why); };
  if (s.seats < 1 || s.seats > kMaxSeats) fail("The table has 1 to 7 seats.");
  if (s.playerSeat < 0 || s.playerSeat >= s.seats) fail("Your seat must be one of the table's seats.");
  if (!(s.penetration >= kMinPenetration && s.penetration <= kMaxPenetration)) {
    fail("The cut card goes between 50% and 90% of the shoe.");
  }
  if (s.tableMin < 1 || s.tableMax < s.tableMin || s.tableMax > 100'000) {
    fail("The table maximum must be at least the minimum, and the minimum at least 1.");
  }
  if (s.bankroll < s.tableMin || s.bankroll > 100'000'000) fail("The bankroll must cover the table minimum.");
  if (s.checkOneIn < 1 || s.checkOneIn > 1000) fail("Count checks come one round in 1 to 1000.");
  if (s.pace.count() < 0 || s.pace.count() > 10'000) fail("The dealing pace is 0 to 10 seconds a card.");
}

void ShoeSummary::Add(const ShoeSummary& o) {
  rounds += o.rounds;
  hands += o.hands;
  bets += o.bets;
  betErrors += o.betErrors;
  plays += o.plays;
  basicErrors += o.basicErrors;
  indexErrors += o.indexErrors;
  insuranceErrors += o.insuranceErrors;
  countChecks += o.countChecks;
  countChecksRight += o.countChecksRight;
  evLost += o.evLost;
  result += o.result;
  mistakes.insert(mistakes.end(), o.mistakes.begin(), o.mistakes.end());
}

std::string ShoeSummary::Text() const {
  char lost[32];
  std::snprintf(lost, sizeof lost, "%.2f", evLost);
  return "Hands " + std::to_string(hands) + ". Bets " + std::to_string(bets) + ", " +
         std::to_string(betErrors) + " wrong. Plays " + std::to_string(plays) + ", " +
         std::to_string(basicErrors + indexErrors + insuranceErrors) + " wrong: " +
         std::to_string(basicErrors) + " basic, " + std::to_string(indexErrors) + " index, " +
         std::to_string(insuranceErrors) + " insurance. Count checks " +
         std::to_string(countChecksRight) + " of " + std::to_string(countChecks) +
         " right. Expected value lost " + lost + " units. Result " + SignedDollars(result) + ".";
}

TableSession::TableSession(const TableSettings& settings, std::shared_ptr<Clock> clock, std::uint64_t seed)
    : settings_((CheckSettings(settings), settings)),
      clock_(std::move(clock)),
      rules_(ToPlayRules(settings.rules)),
      counter_(settings.rounding),
      shoe_(settings.rules.decks, settings.penetration, seed),
      round_(rules_, shoe_, this),
      moments_(seed, 1) {
  const CountSystem& system = SystemOf(settings.system);
  balanced_ = IsBalanced(system);
  CountTags tags{};
  for (int code = 0; code < kCardsPerDeck; ++code) {
    tags[static_cast<std::size_t>(code)] = static_cast<std::int8_t>(TagOf(system, static_cast<CardCode>(code)));
  }
  shoe_.SetCount(tags, InitialRunningCount(system, settings.rules.decks));
  const Chart chart = BasicStrategy(settings.rules);
  basic_ = MakeStrategyTables(chart, nullptr, IndexSet::None);
  if (balanced_ && settings.indices != IndexSet::None) {
    const IndexTable indices = IndexTableFor(settings.rules, TagsByValue(system.tags, system.redSeven));
    counted_ = MakeStrategyTables(chart, &indices, settings.indices);
  } else {
    counted_ = basic_;
  }
  grader_ = std::make_unique<Grader>(settings.rules, basic_, counted_, balanced_ ? "true count" : "running count");
  bankroll_ = UnitsToTenths(settings.bankroll);
  shown_.seats.resize(static_cast<std::size_t>(settings.seats));
  for (int s = 0; s < settings.seats; ++s) {
    ShownSeat& seat = shown_.seats[static_cast<std::size_t>(s)];
    seat.player = s == settings.playerSeat;
    seat.occupied = true;
    seat.name = SeatName(s);
  }
  bet_ = SpreadBet();
}

TableSession::~TableSession() = default;

std::string TableSession::SeatName(int seat) const {
  return seat == settings_.playerSeat ? "You" : "Seat " + std::to_string(seat + 1);
}

TablePhase TableSession::Phase() const { return Busy() ? TablePhase::Dealing : phase_; }

int TableSession::PlayingCount() const {
  const int running = shoe_.RunningCount();
  if (!balanced_) return running;
  const int unseen = round_.Next() == Step::Finished ? shoe_.CardsLeft() : round_.UnseenCards();
  return counter_(running, unseen);
}

std::int32_t TableSession::SpreadBet() const {
  const std::int64_t want = static_cast<std::int64_t>(settings_.spread.UnitsFor(PlayingCount())) * settings_.tableMin;
  std::int64_t bet = std::clamp<std::int64_t>(want, settings_.tableMin, settings_.tableMax);
  bet = std::min<std::int64_t>(bet, bankroll_ / kTenthsPerUnit);
  return static_cast<std::int32_t>(bet);
}

void TableSession::SetBet(std::int32_t dollars) {
  const std::int64_t most = std::min<std::int64_t>(settings_.tableMax, bankroll_ / kTenthsPerUnit);
  bet_ = static_cast<std::int32_t>(std::clamp<std::int64_t>(dollars, std::min<std::int64_t>(settings_.tableMin, most), most));
}

void TableSession::AddToBet(std::int32_t dollars) { SetBet(bet_ + dollars); }

void TableSession::Deal() {
  if (Phase() != TablePhase::Betting) throw std::logic_error("TableSession::Deal: not betting now");
  if (bankroll_ < UnitsToTenths(settings_.tableMin)) {
    verdict_ = "The bankroll no longer covers the table minimum.";
    Announce(verdict_, false);
    Tick();
    return;
  }
  const BetGrade grade = grader_->GradeBet(bet_, SpreadBet(), PlayingCount());
  ++shoeSummary_.bets;
  if (!grade.right) {
    ++shoeSummary_.betErrors;
    shoeSummary_.mistakes.push_back(grade.text);
  }
  verdict_ = grade.text;
  Announce(grade.text, false);
  const bool sometimes = settings_.countChecks == CountCheckWhen::Sometimes || settings_.countChecks == CountCheckWhen::Both;
  if (sometimes && shoe_.CardsDealt() > 0 && moments_.Below(static_cast<std::uint32_t>(settings_.checkOneIn)) == 0) {
    dealAfterCheck_ = true;
    AskCount(false);
    Tick();
    return;
  }
  StartRound();
}

void TableSession::AskCount(bool atShuffle) {
  askedTrue_ = balanced_ && !atShuffle;
  countQuestion_ = askedTrue_ ? "What is the true count?" : "What is the running count?";
  phase_ = TablePhase::CountCheck;
  Announce(countQuestion_, false);
}

void TableSession::AnswerCount(int count) {
  if (Phase() != TablePhase::CountCheck) throw std::logic_error("TableSession::AnswerCount: no question asked");
  const int actual = askedTrue_ ? PlayingCount() : shoe_.RunningCount();
  const bool right = count == actual;
  ++shoeSummary_.countChecks;
  if (right) {
    ++shoeSummary_.countChecksRight;
  }
  verdict_ = right ? "Right: the " + std::string(askedTrue_ ? "true" : "running") + " count is " + SignedCount(actual) + "."
                   : "Not quite: the " + std::string(askedTrue_ ? "true" : "running") + " count is " +
                         SignedCount(actual) + ", not " + SignedCount(count) + ".";
  if (!right) shoeSummary_.mistakes.push_back(verdict_);
  Announce(verdict_, false);
  if (dealAfterCheck_) {
    dealAfterCheck_ = false;
    StartRound();
  } else if (shoeOverAfterCheck_) {
    shoeOverAfterCheck_ = false;
    phase_ = TablePhase::ShoeOver;
    Announce("The cut card is out. " + shoeSummary_.Text(), false);
  }
  Tick();
}

void TableSession::StartRound() {
  std::vector<std::int32_t> bets(static_cast<std::size_t>(settings_.seats), settings_.tableMin);
  bets[static_cast<std::size_t>(settings_.playerSeat)] = bet_;
  for (ShownSeat& seat : shown_.seats) seat.hands.clear();
  shown_.dealer.clear();
  shown_.dealerTotal.clear();
  round_.Deal(bets);
  Drive();
  Tick();
}

void TableSession::Drive() {
  while (true) {
    const Step step = round_.Next();
    if (step == Step::Finished) {
      RoundFinished();
      return;
    }
    const int seat = round_.CurrentSeat();
    if (seat == settings_.playerSeat) {
      phase_ = step == Step::Insurance ? TablePhase::Insurance : TablePhase::Playing;
      if (step == Step::Insurance) {
        Announce(OffersEvenMoney() ? "Even money?" : "Insurance?", true);
      } else {
        const Hand& hand = round_.HandAt(seat, round_.CurrentHand());
        Announce("Your " + (round_.SeatAt(seat).hands > 1 ? "hand " + std::to_string(round_.CurrentHand() + 1) + ", " : std::string()) +
                     TotalText(hand) + " against " + UpLabel(round_.DealerUpCard()) + ".", true);
      }
      return;
    }
    if (step == Step::Insurance) {
      round_.Insure(false);
    } else {
      const Hand& hand = round_.HandAt(seat, round_.CurrentHand());
      round_.Act(basic_.Decide(hand, round_.DealerUpCard(), round_.Allowed(), 0));
    }
  }
}

void TableSession::RoundFinished() {
  const Seat& mine = round_.SeatAt(settings_.playerSeat);
  bankroll_ += mine.result;
  ++shoeSummary_.rounds;
  shoeSummary_.hands += mine.hands;
  shoeSummary_.result += mine.result;
  const bool checkAtShuffle = settings_.countChecks == CountCheckWhen::AtShuffle || settings_.countChecks == CountCheckWhen::Both;
  if (shoe_.CutCardOut()) {
    if (checkAtShuffle) {
      shoeOverAfterCheck_ = true;
      AskCount(true);
    } else {
      phase_ = TablePhase::ShoeOver;
      Announce("The cut card is out. " + shoeSummary_.Text(), true);
    }
  } else {
    phase_ = TablePhase::Betting;
    SetBet(bet_);
  }
}

ActionSet TableSession::Allowed() const {
  return Phase() == TablePhase::Playing ? round_.Allowed() : ActionSet{};
}

bool TableSession::OffersEvenMoney() const { return round_.Next() == Step::Insurance && round_.OffersEvenMoney(); }

Composition TableSession::Unseen() const {
  Composition unseen = Composition::FullShoe(settings_.rules.decks);
  for (int v = 0; v < kValues; ++v) {
    unseen.cards[static_cast<std::size_t>(v)] =
        static_cast<std::int16_t>(unseen.cards[static_cast<std::size_t>(v)] - seen_[static_cast<std::size_t>(v)]);
  }
  return unseen;
}

void TableSession::Act(Action action) {
  if (Phase() != TablePhase::Playing || !round_.Allowed().Has(action)) {
    throw std::logic_error("TableSession::Act: that play is not open now");
  }
  const int seat = round_.CurrentSeat();
  const Hand& hand = round_.HandAt(seat, round_.CurrentHand());
  const Composition unseen = Unseen();
  const PlayGrade grade = grader_->GradePlay(hand, round_.DealerUpCard(), round_.Allowed(), round_.SeatAt(seat).hands,
                                             PlayingCount(), action, &unseen);
  ++shoeSummary_.plays;
  if (grade.kind == MistakeKind::Basic) ++shoeSummary_.basicErrors;
  if (grade.kind == MistakeKind::Index) ++shoeSummary_.indexErrors;
  if (grade.cost) shoeSummary_.evLost += *grade.cost * hand.BetUnits() / settings_.tableMin;
  if (grade.kind != MistakeKind::None) shoeSummary_.mistakes.push_back(grade.text);
  verdict_ = grade.text;
  Announce(grade.text, false);
  if (grade.kind != MistakeKind::None && settings_.stopOnMistake) {
    pending_ = action;
    phase_ = TablePhase::Stopped;
    Tick();
    return;
  }
  ApplyAction(action);
}

void TableSession::ApplyAction(Action action) {
  round_.Act(action);
  Drive();
  Tick();
}

void TableSession::Insure(bool take) {
  if (Phase() != TablePhase::Insurance) throw std::logic_error("TableSession::Insure: no insurance offered");
  const InsuranceGrade grade = grader_->GradeInsurance(take, OffersEvenMoney(), PlayingCount());
  ++shoeSummary_.plays;
  if (!grade.right) {
    ++shoeSummary_.insuranceErrors;
    shoeSummary_.mistakes.push_back(grade.text);
  }
  verdict_ = grade.text;
  Announce(grade.text, false);
  if (!grade.right && settings_.stopOnMistake) {
    pendingInsurance_ = take;
    phase_ = TablePhase::Stopped;
    Tick();
    return;
  }
  round_.Insure(take);
  Drive();
  Tick();
}

void TableSession::Continue() {
  if (Phase() == TablePhase::Stopped) {
    if (pending_) {
      const Action action = *pending_;
      pending_.reset();
      ApplyAction(action);
    } else if (pendingInsurance_) {
      const bool take = *pendingInsurance_;
      pendingInsurance_.reset();
      round_.Insure(take);
      Drive();
      Tick();
    }
    return;
  }
  if (Phase() == TablePhase::ShoeOver) {
    shoes_.push_back(shoeSummary_);
    sessionSummary_.Add(shoeSummary_);
    if (shoeListener_) shoeListener_(shoes_.back());
    shoeSummary_ = ShoeSummary{};
    shoe_.Shuffle();
    seen_ = {};
    for (ShownSeat& seat : shown_.seats) seat.hands.clear();
    shown_.dealer.clear();
    shown_.dealerTotal.clear();
    phase_ = TablePhase::Betting;
    SetBet(bet_);
    verdict_ = "The shoe is shuffled.";
    Announce(verdict_, false);
    Tick();
    return;
  }
  throw std::logic_error("TableSession::Continue: nothing to go on from");
}

void TableSession::SetPace(std::chrono::milliseconds pace) {
  if (pace.count() < 0 || pace.count() > 10'000) throw std::invalid_argument("The dealing pace is 0 to 10 seconds a card.");
  settings_.pace = pace;
  auto due = clock_->Now();
  for (Queued& q : queue_) {
    if (q.paced) due += pace;
    q.due = due;
  }
  if (!queue_.empty()) lastDue_ = due;
}

void TableSession::Announce(std::string text, bool paced) {
  RoundEvent none{.kind = RoundEvent::Kind::ShoeDry, .seat = -2};
  Queue(none, std::move(text), {}, paced);
}

void TableSession::Queue(const RoundEvent& event, std::string text, std::string total, bool paced) {
  const auto now = clock_->Now();
  auto due = std::max(now, lastDue_);
  if (paced) due += settings_.pace;
  lastDue_ = due;
  queue_.push_back({due, event, std::move(text), std::move(total), paced});
}

void TableSession::OnEvent(const RoundEvent& e) {
  using Kind = RoundEvent::Kind;
  const bool you = e.seat == settings_.playerSeat;
  const std::string who = e.seat == Round::kDealer ? "Dealer" : SeatName(e.seat);
  switch (e.kind) {
    case Kind::Card: {
      ++seen_[static_cast<std::size_t>(ValueIndexOf(e.card))];
      if (e.seat == Round::kDealer) {
        const Hand& dealer = round_.Dealer();
        const bool up = dealer.Size() == 1;
        const std::string total = TotalText(dealer);
        Queue(e, up ? "Dealer shows " + CardName(e.card) : "Dealer draws " + CardName(e.card) + ": " + total, up ? "" : total, true);
      } else {
        const Hand& hand = round_.HandAt(e.seat, e.hand);
        const std::string total = TotalText(hand);
        const std::string which = round_.SeatAt(e.seat).hands > 1 ? " hand " + std::to_string(e.hand + 1) : "";
        Queue(e, who + which + ": " + CardName(e.card) + (hand.Size() >= 2 ? ", " + total : ""), total, true);
      }
      break;
    }
    case Kind::HoleCard:
      Queue(e, "Dealer's hole card, face down", {}, true);
      break;
    case Kind::HoleShown: {
      ++seen_[static_cast<std::size_t>(ValueIndexOf(e.card))];
      const std::string total = TotalText(round_.Dealer());
      Queue(e, "Dealer turns over " + CardName(e.card) + ": " + total, total, true);
      break;
    }
    case Kind::Insurance: {
      const char* what = e.answer == InsuranceAnswer::EvenMoney ? (you ? "take even money" : "takes even money")
                         : e.answer == InsuranceAnswer::Insured ? (you ? "take insurance" : "takes insurance")
                                                                : (you ? "decline insurance" : "declines insurance");
      Queue(e, who + " " + what, {}, !you);
      break;
    }
    case Kind::Action:
      Queue(e, who + " " + ActionVerb(e.action, you), {}, !you);
      break;
    case Kind::DealerBlackjack:
      Queue(e, "Dealer has blackjack", {}, false);
      break;
    case Kind::Settled: {
      const std::string which = round_.SeatAt(e.seat).hands > 1 ? " hand " + std::to_string(e.hand + 1) : "";
      const std::string result = e.amount > 0   ? std::string(you ? "win " : "wins ") + Dollars(e.amount)
                                 : e.amount < 0 ? std::string(you ? "lose " : "loses ") + Dollars(e.amount)
                                                : "push";
      Queue(e, who + which + " " + result, result, false);
      break;
    }
    case Kind::InsuranceSettled:
      Queue(e, who + (you ? "r" : "'s") + " insurance " + (e.amount > 0 ? "wins " : "loses ") + Dollars(e.amount), {}, false);
      break;
    case Kind::ShoeDry:
      Queue(e, "The shoe is empty", {}, false);
      break;
  }
}

void TableSession::Release(const Queued& q) {
  using Kind = RoundEvent::Kind;
  const RoundEvent& e = q.event;
  if (e.seat >= 0) {
    ShownSeat& seat = shown_.seats[static_cast<std::size_t>(e.seat)];
    auto hand = [&]() -> ShownHand& {
      while (static_cast<int>(seat.hands.size()) <= e.hand) seat.hands.push_back(ShownHand{});
      return seat.hands[static_cast<std::size_t>(e.hand)];
    };
    switch (e.kind) {
      case Kind::Card:
        hand().cards.push_back(e.card);
        hand().total = q.total;
        if (hand().bet == 0) hand().bet = e.seat == settings_.playerSeat ? round_.SeatAt(e.seat).bet : settings_.tableMin;
        break;
      case Kind::Action:
        if (e.action == Action::Double) {
          hand().bet *= 2;
          hand().doubled = true;
        }
        if (e.action == Action::Split && !hand().cards.empty()) {
          ShownHand second;
          second.cards.push_back(hand().cards.back());
          second.bet = hand().bet;
          hand().cards.pop_back();
          hand().total.clear();
          seat.hands.insert(seat.hands.begin() + e.hand + 1, second);
        }
        if (e.action == Action::Surrender) hand().total = "surrendered";
        break;
      case Kind::Settled:
        hand().result = q.total;
        break;
      default:
        break;
    }
  } else if (e.seat == Round::kDealer) {
    if (e.kind == Kind::Card) {
      shown_.dealer.push_back(e.card);
      if (!q.total.empty()) shown_.dealerTotal = q.total;
    } else if (e.kind == Kind::HoleCard) {
      shown_.dealer.push_back(kNoCard);
    } else if (e.kind == Kind::HoleShown) {
      for (CardCode& c : shown_.dealer) {
        if (c == kNoCard) c = e.card;
      }
      shown_.dealerTotal = q.total;
    }
  }
  if (!q.text.empty()) announcements_.push_back(q.text);
}

bool TableSession::Tick() {
  const auto now = clock_->Now();
  bool changed = false;
  while (!queue_.empty() && queue_.front().due <= now) {
    const Queued q = std::move(queue_.front());
    queue_.pop_front();
    Release(q);
    changed = true;
  }
  if (changed && queue_.empty()) {
    // The screen has caught up with the game: mark the hand that is asked about.
    for (ShownSeat& seat : shown_.seats) {
      for (ShownHand& h : seat.hands) h.active = false;
    }
    if (phase_ == TablePhase::Playing || phase_ == TablePhase::Stopped) {
      auto& hands = shown_.seats[static_cast<std::size_t>(settings_.playerSeat)].hands;
      const auto at = static_cast<std::size_t>(round_.CurrentHand());
      if (at < hands.size()) hands[at].active = true;
    }
  }
  return changed;
}

int TableSession::ShownCardsLeft() const {
  using Kind = RoundEvent::Kind;
  int queued = 0;
  for (const Queued& q : queue_) queued += q.event.kind == Kind::Card || q.event.kind == Kind::HoleCard;
  return shoe_.CardsLeft() + queued;
}

std::optional<std::chrono::milliseconds> TableSession::NextDue() const {
  if (queue_.empty()) return std::nullopt;
  return queue_.front().due;
}

std::vector<std::string> TableSession::TakeAnnouncements() {
  std::vector<std::string> out;
  out.swap(announcements_);
  return out;
}

}  // namespace vorpeth::table
