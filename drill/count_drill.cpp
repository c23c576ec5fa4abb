#include "drill/count_drill.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "cards/card.h"
#include "cards/card_words.h"
#include "counting/count_rules.h"

namespace vorpeth::drill {
namespace {

void CheckRange(int value, int lowest, int highest, const char* operation) {
  if (value < lowest || value > highest) {
    throw std::out_of_range(std::string(operation) + ": " + std::to_string(value) +
                            " is outside " + std::to_string(lowest) + " to " +
                            std::to_string(highest));
  }
}

std::string CardNames(std::span<const CardCode> cards) {
  const Card names;
  std::string text;
  for (const CardCode card : cards) {
    if (!text.empty()) {
      text += ", ";
    }
    text += names.ShowCard(card);
  }
  return text;
}

// The words a counter hears for cards: the rank alone ("Seven"), with the colour only where the
// system tags a card by it, as Red 7 tags a red Seven.
std::string SpokenCards(const CountSystem& system, std::span<const CardCode> cards) {
  constexpr int kSevenRank = 5;
  const bool colourCounts = system.redSeven != system.tags[kSevenRank];
  std::string text;
  for (const CardCode card : cards) {
    if (!text.empty()) text += ", ";
    const int rank = card % kRanks;
    const bool red = card / kRanks == 1 || card / kRanks == 2;  // Diamonds, Hearts
    if (colourCounts && rank == kSevenRank) text += red ? "Red " : "Black ";
    text += RankWordOf(card, "SpokenCards");
  }
  return text;
}

// floor(u * n) for a draw u in [0, 1), never n itself. A draw outside [0, 1) throws
// std::out_of_range.
int Draw(RandomSource& random, int n) {
  const float u = random.Next();
  if (!(u >= 0.0f && u < 1.0f)) {
    throw std::out_of_range("CountDrill: the random source gave " + std::to_string(u) +
                            ", outside [0, 1)");
  }
  const int r = static_cast<int>(static_cast<double>(u) * n);
  return r < n ? r : n - 1;
}

// A shoe of `decks` decks in a random order, every order as likely as any other: each card in
// turn is drawn from all the cards not yet drawn. It is dealt from the back. With every draw 0
// a deck deals 1, 2, ..., 51 and then 0, as the trainer's shoe does.
std::vector<CardCode> ShuffledShoe(int decks, RandomSource& random) {
  std::vector<CardCode> pool(static_cast<std::size_t>(decks * kCardsPerDeck));
  for (std::size_t i = 0; i < pool.size(); ++i) {
    pool[i] = static_cast<CardCode>(i % kCardsPerDeck);
  }
  std::vector<CardCode> shoe;
  shoe.reserve(pool.size());
  while (!pool.empty()) {
    const auto r = static_cast<std::size_t>(Draw(random, static_cast<int>(pool.size())));
    shoe.push_back(pool[r]);
    std::swap(pool[r], pool.back());
    pool.pop_back();
  }
  return shoe;
}

}  // namespace

CountDrill::CountDrill(std::shared_ptr<RandomSource> random, std::shared_ptr<Clock> clock,
                       char decimalSeparator)
    : random_(std::move(random)), clock_(std::move(clock)), separator_(decimalSeparator) {
  if (!random_ || !clock_) {
    throw std::invalid_argument(std::string("CountDrill: no ") +
                                (random_ ? "clock" : "random source"));
  }
}

bool CountDrill::SetDrill(DrillKind drill) {
  CheckRange(static_cast<int>(drill), 0, static_cast<int>(DrillKind::Bet), "CountDrill::SetDrill");
  if (phase_ != Phase::Ready) return false;
  settings_.drill = drill;
  message_.clear();
  graded_ = false;
  Changed();
  return true;
}

bool CountDrill::SetSystem(CountSystemId system) {
  SystemOf(system);  // throws for an unknown id
  if (phase_ != Phase::Ready) return false;
  settings_.system = system;
  Changed();
  return true;
}

bool CountDrill::SetDecks(int decks) {
  CheckRange(decks, kMinDecks, kMaxDecks, "CountDrill::SetDecks");
  if (phase_ != Phase::Ready) return false;
  settings_.decks = decks;
  Changed();
  return true;
}

bool CountDrill::SetCardsAtOnce(int cards) {
  CheckRange(cards, 1, kMaxCardsAtOnce, "CountDrill::SetCardsAtOnce");
  if (phase_ != Phase::Ready) return false;
  settings_.cardsAtOnce = cards;
  Changed();
  return true;
}

bool CountDrill::SetHoldBack(int cards) {
  CheckRange(cards, 0, kMaxHoldBack, "CountDrill::SetHoldBack");
  if (phase_ != Phase::Ready) return false;
  settings_.holdBack = cards;
  Changed();
  return true;
}

bool CountDrill::SetOwnPace(bool own) {
  if (phase_ != Phase::Ready) return false;
  settings_.ownPace = own;
  Changed();
  return true;
}

bool CountDrill::SetTolerance(Tolerance tolerance) {
  CheckRange(static_cast<int>(tolerance), 0, static_cast<int>(Tolerance::NearestWhole),
             "CountDrill::SetTolerance");
  if (phase_ != Phase::Ready) return false;
  settings_.tolerance = tolerance;
  Changed();
  return true;
}

bool CountDrill::SetAdaptivePace(bool adaptive) {
  if (phase_ != Phase::Ready) return false;
  pace_.SetAdaptive(adaptive);
  Changed();
  return true;
}

bool CountDrill::SetPaceStep(int step) {
  CheckRange(step, 0, static_cast<int>(kPaceSteps.size()) - 1, "CountDrill::SetPaceStep");
  if (phase_ != Phase::Ready) return false;
  pace_.SetStep(step);
  Changed();
  return true;
}

void CountDrill::Start() {
  if (phase_ != Phase::Ready) {
    return;
  }
  message_.clear();
  graded_ = false;
  shown_.clear();
  attemptCards_.clear();
  seen_ = 0;
  toDeal_ = 0;
  started_ = clock_->Now();
  switch (settings_.drill) {
    case DrillKind::Countdown:
      StartCountdown();
      break;
    case DrillKind::TrueCount:
      StartTrueCount();
      break;
    case DrillKind::Bet:
      StartBet();
      break;
  }
  Changed();
}

void CountDrill::Shuffle() {
  random_->Reseed();
  shoe_ = ShuffledShoe(settings_.decks, *random_);  // whole, or as it was when a draw throws
}

CardCode CountDrill::DealCard() {
  const CardCode card = shoe_.back();
  shoe_.pop_back();
  return card;
}

void CountDrill::StartCountdown() {
  Shuffle();
  runningCount_ = 0;
  toDeal_ = ShoeCards() - settings_.holdBack;
  phase_ = Phase::Dealing;
  NextCards();
  firstShown_ = lastShown_;
  firstGroup_ = seen_;
}

void CountDrill::StartTrueCount() {
  // A shoe dealt part way: at least kLeastCardsLeft cards seen and as many left.
  Shuffle();
  const int n = ShoeCards();
  const int dealt = kLeastCardsLeft + Draw(*random_, n - 2 * kLeastCardsLeft + 1);
  int count = 0;
  for (int i = 0; i < dealt; ++i) {
    count += TagOf(System(), DealCard());
  }
  questionCount_ = count;
  questionCardsLeft_ = static_cast<int>(shoe_.size());
  phase_ = Phase::Answering;  // before the prompt, which is the question's
  Announce(Prompt());
}

void CountDrill::StartBet() {
  const long long span = kHighestBetQuestion - kLowestBetQuestion + 1;
  long long trueCount = kLowestBetQuestion + Draw(*random_, static_cast<int>(span));
  // One question in three sits on a whole number, where the ramp's steps are.
  if (Draw(*random_, 3) == 0) {
    trueCount = trueCount >= 0 ? trueCount / 100 * 100 : -((-trueCount + 99) / 100 * 100);
  }
  questionTrueCount_ = trueCount;
  phase_ = Phase::Answering;
  Announce(Prompt());
}

void CountDrill::NextCards() {
  if (phase_ != Phase::Dealing) {
    return;
  }
  shown_.clear();
  const int group = std::min(settings_.cardsAtOnce, toDeal_ - seen_);
  for (int i = 0; i < group; ++i) {
    const CardCode card = DealCard();
    shown_.push_back(card);
    attemptCards_.push_back(card);
    runningCount_ += TagOf(System(), card);
    ++seen_;
  }
  lastShown_ = clock_->Now();
  // Only the ranks, so that speech keeps up; two like cards in a row are news all the same, by
  // the announcement's number.
  Announce(SpokenCards(System(), shown_));
  if (seen_ >= toDeal_) {
    EndDealing();
  }
  Changed();
}

void CountDrill::Stop() {
  if (phase_ == Phase::Dealing) {
    EndDealing();
  } else if (phase_ == Phase::Answering) {
    phase_ = Phase::Ready;
    message_ = "Attempt dropped; it is not in the record.";
    Announce(message_);
  } else {
    return;
  }
  Changed();
}

void CountDrill::EndDealing() {
  phase_ = Phase::Answering;
  // After the last card, that card and the question as one utterance; after Stop, the question.
  if (seen_ >= toDeal_ && seen_ > 0) {
    Announce(SpokenCards(System(), shown_) + ". " + Prompt());
  } else {
    Announce(Prompt());
  }
}

std::chrono::milliseconds CountDrill::StepInterval() const {
  if (settings_.ownPace) {
    return std::chrono::milliseconds(0);
  }
  return std::chrono::milliseconds(
      std::llround(1000.0 * settings_.cardsAtOnce / DealingPace()));
}

double CountDrill::DealingPace() const {
  const double pace = pace_.CardsPerSecond();
  return paceLimit_ && *paceLimit_ < pace ? *paceLimit_ : pace;
}

void CountDrill::SetPaceLimit(std::optional<double> cardsPerSecond) {
  if (cardsPerSecond && !(*cardsPerSecond > 0)) {
    throw std::out_of_range("CountDrill::SetPaceLimit: a limit must be above 0 cards a second");
  }
  paceLimit_ = cardsPerSecond;
}

void CountDrill::Announce(std::string text) {
  announcement_ = std::move(text);
  ++announcementNumber_;
}

void CountDrill::RepeatCards() {
  if (attemptCards_.empty()) {
    return;
  }
  // While dealing, the cards shown last; after, every card of the attempt in order.
  Announce(phase_ == Phase::Dealing ? SpokenCards(System(), shown_)
                                    : "The " + Plural(static_cast<long long>(attemptCards_.size()),
                                                      "card", "cards") +
                                          ": " + SpokenCards(System(), attemptCards_) + ".");
  Changed();
}

AnswerLimits CountDrill::Limits() const {
  switch (settings_.drill) {
    case DrillKind::Countdown:
      return {0, 100LL * LowestCount(System(), settings_.decks),
              100LL * HighestCount(System(), settings_.decks)};
    case DrillKind::TrueCount:
      return {2, -kTrueCountLimit, kTrueCountLimit};
    case DrillKind::Bet:
      return {0, 100, 500};
  }
  return {0, 0, 0};
}

long long CountDrill::RightAnswer() const {
  switch (settings_.drill) {
    case DrillKind::Countdown:
      return 100LL * runningCount_;
    case DrillKind::TrueCount:
      return ToHundredths(TrueCountFor(questionCount_, questionCardsLeft_));
    case DrillKind::Bet:
      return 100LL * BetUnitsFor(static_cast<double>(questionTrueCount_) / 100.0);
  }
  return 0;
}

bool CountDrill::IsRight(long long answer, long long right) const {
  if (settings_.drill != DrillKind::TrueCount) {
    return answer == right;
  }
  const long long off = std::llabs(answer - right);
  switch (settings_.tolerance) {
    case Tolerance::Exact:
      return off == 0;
    case Tolerance::NearestHalf:
      return off <= 25;
    case Tolerance::NearestWhole:
      return off <= 50;
  }
  return false;
}

bool CountDrill::Answer(std::string_view text) {
  if (phase_ != Phase::Answering) {
    return false;
  }
  const ReadResult read = ReadAnswer(text, separator_, Limits());
  if (const auto* why = std::get_if<std::string>(&read)) {
    message_ = *why;
    Announce(message_);
    Changed();
    return false;
  }
  const long long answer = std::get<long long>(read);
  const long long right = RightAnswer();
  const bool isRight = IsRight(answer, right);

  Attempt attempt;
  attempt.number = static_cast<int>(record_.size()) + 1;
  attempt.drill = settings_.drill;
  attempt.system = std::string(System().name);
  attempt.decks = settings_.decks;
  attempt.answer = answer;
  attempt.rightAnswer = right;
  attempt.right = isRight;
  // A clock set back gives no time below zero.
  attempt.time = std::max(clock_->Now() - started_, std::chrono::milliseconds(0));
  int paceChange = 0;
  if (settings_.drill == DrillKind::Countdown) {
    if (!settings_.ownPace) {
      attempt.pace = DealingPace();
    }
    const auto span = lastShown_ - firstShown_;
    if (seen_ > firstGroup_ && span.count() > 0) {
      attempt.paceReached = (seen_ - firstGroup_) * 1000.0 / static_cast<double>(span.count());
    }
    if (!settings_.ownPace) {
      paceChange = pace_.Graded(isRight);
    }
  }
  message_ = VerdictText(answer, right, isRight, attempt, paceChange);
  Announce(message_);
  record_.push_back(std::move(attempt));
  if (recordListener_) recordListener_(record_.back());
  phase_ = Phase::Ready;
  graded_ = true;
  Changed();
  return true;
}

std::string CountDrill::VerdictText(long long answer, long long right, bool isRight,
                                    const Attempt& attempt, int paceChange) const {
  std::string text = isRight ? "Right" : "Wrong: you said " + Number(answer);
  if (settings_.drill == DrillKind::Bet) {
    text = isRight ? "Right" : "Wrong: you said " + Plural(answer / 100, "unit", "units");
  }
  text += isRight ? ": " : "; ";
  switch (settings_.drill) {
    case DrillKind::Countdown: {
      text += "the running count of the " + Plural(seen_, "card", "cards") + " seen is " +
              Number(right) + ".";
      text += " Time " + Number(TimeHundredths(attempt.time)) + " s";
      if (attempt.paceReached) {
        text += ", pace reached " + PaceText(*attempt.paceReached, separator_);
      }
      text += ".";
      if (seen_ == toDeal_ && settings_.holdBack > 0) {
        // The held-back cards are the next ones in the shoe; name them now that it is over.
        const std::vector<CardCode> held(shoe_.rbegin(), shoe_.rbegin() + settings_.holdBack);
        text += " Held back: " + CardNames(held) + ".";
      }
      if (paceChange > 0) {
        text += " Pace up to " + PaceText(pace_.CardsPerSecond(), separator_) + ".";
      } else if (paceChange < 0) {
        text += " Pace down to " + PaceText(pace_.CardsPerSecond(), separator_) + ".";
      }
      break;
    }
    case DrillKind::TrueCount:
      text += "the true count is " + Number(right) + " (" + Number(100LL * questionCount_) +
              " / (" + std::to_string(questionCardsLeft_) + " / 52)), graded " +
              std::string(ToleranceName(settings_.tolerance)) + ".";
      text += " Time " + Number(TimeHundredths(attempt.time)) + " s.";
      break;
    case DrillKind::Bet:
      text += "a true count of " + Number(questionTrueCount_) + " bets " +
              Plural(right / 100, "unit", "units") + ".";
      text += " Time " + Number(TimeHundredths(attempt.time)) + " s.";
      break;
  }
  return text;
}

std::string CountDrill::Prompt() const {
  switch (phase_) {
    case Phase::Ready:
      return "Press Start to begin.";
    case Phase::Dealing:
      return "Card " + std::to_string(seen_) + " of " + std::to_string(toDeal_) +
             (settings_.ownPace ? ": Next Cards for more, Stop to answer now."
                                : ": Stop to answer now.");
    case Phase::Answering:
      break;
  }
  switch (settings_.drill) {
    case DrillKind::Countdown:
      return "Type the running count of the " + Plural(seen_, "card", "cards") +
             " seen and press Enter.";
    case DrillKind::TrueCount:
      return "Running count " + Number(100LL * questionCount_) + ", " +
             Plural(questionCardsLeft_, "card", "cards") +
             " left: type the true count and press Enter.";
    case DrillKind::Bet:
      return "True count " + Number(questionTrueCount_) +
             ": type the bet in units, 1 to 5, and press Enter.";
  }
  return {};
}

bool CountDrill::ShowsQuestion() const {
  return settings_.drill != DrillKind::Countdown &&
         (phase_ == Phase::Answering || (phase_ == Phase::Ready && graded_));
}

void CountDrill::Escape() {
  if (phase_ == Phase::Ready) {
    Unload();
  } else {
    Stop();
  }
}

void CountDrill::Unload() {
  if (phase_ != Phase::Ready) {
    phase_ = Phase::Ready;
    shown_.clear();
    message_.clear();
    Announce("");
  }
  if (unloadListener_) {
    // The listener may clear itself.
    const auto listener = unloadListener_;
    listener();
  }
}

void CountDrill::Changed() {
  if (listener_) {
    listener_();
  }
}

}  // namespace vorpeth::drill
