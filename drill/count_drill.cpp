#include "drill/count_drill.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "cards/card.h"
#include "cards/card_words.h"
#include "counting/count_rules.h"
#include "counting/countdown_targets.h"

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
                       char decimalSeparator, std::shared_ptr<WallClock> wallClock)
    : random_(std::move(random)),
      clock_(std::move(clock)),
      separator_(decimalSeparator),
      wallClock_(std::move(wallClock)) {
  if (!random_ || !clock_ || !wallClock_) {
    throw std::invalid_argument(std::string("CountDrill: no ") +
                                (!random_ ? "random source" : !clock_ ? "clock" : "wall clock"));
  }
}

bool CountDrill::SetDrill(DrillKind drill) {
  CheckRange(static_cast<int>(drill), 0, static_cast<int>(kLastDrill), "CountDrill::SetDrill");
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

bool CountDrill::SetConvention(Convention convention) {
  CheckRange(static_cast<int>(convention), 0, static_cast<int>(kLastConvention),
             "CountDrill::SetConvention");
  if (phase_ != Phase::Ready) return false;
  settings_.convention = convention;
  Changed();
  return true;
}

bool CountDrill::SetDeckEstimate(DeckEstimate estimate) {
  CheckRange(static_cast<int>(estimate), 0, static_cast<int>(DeckEstimate::Quarter),
             "CountDrill::SetDeckEstimate");
  if (phase_ != Phase::Ready) return false;
  settings_.deckEstimate = estimate;
  Changed();
  return true;
}

bool CountDrill::SetShowCardsLeft(bool show) {
  if (phase_ != Phase::Ready) return false;
  settings_.showCardsLeft = show;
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

bool CountDrill::CanStart() {
  const std::string name(System().name);
  if (settings_.drill == DrillKind::TrueCount && !IsBalanced(System())) {
    message_ = name + " is unbalanced: its running count is used against its key count, not "
               "divided into a true count. Choose Key count.";
  } else if (settings_.drill == DrillKind::KeyCount && IsBalanced(System())) {
    message_ = name + " is balanced: its running count is divided into a true count. Choose "
               "True count, or an unbalanced system (KO, Red 7).";
  } else if (settings_.drill == DrillKind::KeyCount && !KeyCount()) {
    message_ = "Knock-Out Blackjack gives KO's key count for 1, 2, 6 and 8 decks; choose one "
               "of those.";
  } else {
    return true;
  }
  announcement_ = message_;
  graded_ = false;
  Changed();
  return false;
}

void CountDrill::Start() {
  if (phase_ != Phase::Ready || !CanStart()) {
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
    case DrillKind::KeyCount:
    case DrillKind::DecksLeft:
      StartPartShoe();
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
  runningCount_ = InitialCount();
  toDeal_ = ShoeCards() - settings_.holdBack;
  phase_ = Phase::Dealing;
  NextCards();
  firstShown_ = lastShown_;
  firstGroup_ = seen_;
}

void CountDrill::StartPartShoe() {
  // A shoe dealt part way: at least kLeastCardsLeft cards seen and as many left.
  Shuffle();
  const int n = ShoeCards();
  const int dealt = kLeastCardsLeft + Draw(*random_, n - 2 * kLeastCardsLeft + 1);
  int count = InitialCount();
  for (int i = 0; i < dealt; ++i) {
    count += TagOf(System(), DealCard());
  }
  questionCount_ = count;
  questionCardsLeft_ = static_cast<int>(shoe_.size());
  phase_ = Phase::Answering;  // before the prompt, which is the question's
  Announce(Prompt());
}

long long CountDrill::QuestionDecksLeft() const {
  return JudgedDecksLeft(questionCardsLeft_, settings_.deckEstimate);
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
      return {0, 100LL * (InitialCount() + LowestCount(System(), settings_.decks)),
              100LL * (InitialCount() + HighestCount(System(), settings_.decks))};
    case DrillKind::TrueCount:
      return {2, -kTrueCountLimit, kTrueCountLimit};
    case DrillKind::Bet:
    case DrillKind::KeyCount:
      return {0, 100, 500};
    case DrillKind::DecksLeft:
      return {2, 0, 100LL * settings_.decks};
  }
  return {0, 0, 0};
}

long long CountDrill::RightAnswer() const {
  switch (settings_.drill) {
    case DrillKind::Countdown:
      return 100LL * runningCount_;
    case DrillKind::TrueCount: {
      // Divided by the cards left when the question names them, else by the decks the tray
      // is judged to hold.
      const long long decks =
          settings_.showCardsLeft ? questionCardsLeft_ * 100LL : QuestionDecksLeft() * 52;
      return TrueCountUnder(questionCount_ * 52, decks, settings_.convention);
    }
    case DrillKind::Bet:
      return 100LL * BetUnitsFor(static_cast<double>(questionTrueCount_) / 100.0);
    case DrillKind::KeyCount:
      return 100LL * KeyCountBet(questionCount_, KeyCount().value_or(0));
    case DrillKind::DecksLeft:
      return QuestionDecksLeft();
  }
  return 0;
}

bool CountDrill::IsRight(long long answer, long long right) const { return answer == right; }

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
  attempt.at = wallClock_->Now();
  attempt.asked = Question();
  attempt.convention = ConventionText();
  // A clock set back gives no time below zero.
  const auto now = clock_->Now();
  const auto zero = std::chrono::milliseconds(0);
  attempt.time = std::max(now - started_, zero);
  int paceChange = 0;
  if (settings_.drill == DrillKind::Countdown) {
    // The countdown's time is its dealing; the answer's typing is kept apart.
    attempt.time = std::max(lastShown_ - started_, zero);
    attempt.answerTime = std::max(now - lastShown_, zero);
    attempt.cardsSeen = seen_;
    attempt.holdBack = settings_.holdBack;
    attempt.wholeRun = seen_ == toDeal_;
    if (!settings_.ownPace) {
      attempt.pace = DealingPace();
    }
    const auto span = lastShown_ - firstShown_;
    if (seen_ > firstGroup_ && span.count() > 0) {
      attempt.paceReached = (seen_ - firstGroup_) * 1000.0 / static_cast<double>(span.count());
    }
    // Only a whole run moves the pace: a countdown stopped early neither raises nor lowers it.
    if (!settings_.ownPace && attempt.wholeRun) {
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
  const bool bet = settings_.drill == DrillKind::Bet || settings_.drill == DrillKind::KeyCount;
  std::string text = isRight ? "Right" : "Wrong: you said " + Number(answer);
  if (bet) {
    text = isRight ? "Right" : "Wrong: you said " + Plural(answer / 100, "unit", "units");
  }
  text += isRight ? ": " : "; ";
  const std::string time = " Time " + Number(TimeHundredths(attempt.time)) + " s.";
  switch (settings_.drill) {
    case DrillKind::Countdown: {
      text += "the running count of the " + Plural(seen_, "card", "cards") + " seen is " +
              Number(right);
      if (InitialCount() != 0) {
        text += ", from " + Number(100LL * InitialCount()) + " at the start";
      }
      text += ".";
      text += " Dealing took " + Number(TimeHundredths(attempt.time)) + " s";
      if (attempt.paceReached) {
        text += ", pace reached " + PaceText(*attempt.paceReached, separator_);
      }
      text += "; the answer " + Number(TimeHundredths(*attempt.answerTime)) + " s.";
      if (attempt.wholeRun && settings_.decks == 1) {
        const auto ms = attempt.time.count();
        const auto against = [&](std::int64_t target, const char* who) {
          return std::string(who) + " (under " + std::to_string(target / 1000) + " s) " +
                 (ms < target ? std::string("reached")
                              : Number((ms - target + 9) / 10) + " s to go");
        };
        text += " Against the targets: " + against(kSkilledOneDeckMs, "skilled counter") +
                ", " + against(kProfessionalOneDeckMs, "professional") + ".";
      }
      if (seen_ == toDeal_ && settings_.holdBack > 0) {
        // The held-back cards are the next ones in the shoe; name them now that it is over.
        const std::vector<CardCode> held(shoe_.rbegin(), shoe_.rbegin() + settings_.holdBack);
        text += " Held back: " + CardNames(held) + ".";
      }
      if (paceChange > 0) {
        text += " Pace up to " + PaceText(pace_.CardsPerSecond(), separator_) + ".";
      } else if (paceChange < 0) {
        text += " Pace down to " + PaceText(pace_.CardsPerSecond(), separator_) + ".";
      } else if (!attempt.wholeRun && !settings_.ownPace) {
        text += " A countdown stopped early leaves the pace as it was.";
      }
      break;
    }
    case DrillKind::TrueCount: {
      const std::string decks =
          settings_.showCardsLeft
              ? "(" + std::to_string(questionCardsLeft_) + " / 52) decks"
              : Number(QuestionDecksLeft()) + " decks (" + std::to_string(questionCardsLeft_) +
                    " cards, judged to the " +
                    std::string(DeckEstimateName(settings_.deckEstimate)) + ")";
      text += "the true count is " + Number(right) + ": " + Number(100LL * questionCount_) +
              " / " + decks + ", " + std::string(ConventionName(settings_.convention)) + ".";
      text += time;
      break;
    }
    case DrillKind::Bet:
      text += "a true count of " + Number(questionTrueCount_) + " bets " +
              Plural(right / 100, "unit", "units") + ".";
      text += time;
      break;
    case DrillKind::KeyCount: {
      const int key = KeyCount().value_or(0);
      text += std::string(System().name) + "'s key count for " +
              Plural(settings_.decks, "deck", "decks") + " is " + Number(100LL * key) +
              ", and a running count of " + Number(100LL * questionCount_) + " is " +
              (questionCount_ >= key ? "at or past it: bet " : "below it: bet ") +
              Plural(right / 100, "unit", "units") + ".";
      text += time;
      break;
    }
    case DrillKind::DecksLeft:
      text += std::to_string(questionCardsLeft_) + " cards are left: " + Number(right) +
              " decks to the nearest " + std::string(DeckEstimateName(settings_.deckEstimate)) +
              ".";
      text += time;
      break;
  }
  return text;
}

std::string CountDrill::ConventionText() const {
  switch (settings_.drill) {
    case DrillKind::TrueCount:
      return std::string(ConventionName(settings_.convention)) +
             (settings_.showCardsLeft ? ", by the cards left"
                                      : ", decks judged to the " +
                                            std::string(DeckEstimateName(settings_.deckEstimate)));
    case DrillKind::DecksLeft:
      return "to the nearest " + std::string(DeckEstimateName(settings_.deckEstimate));
    case DrillKind::KeyCount:
      return "1 unit below the key count, 5 at or past it";
    case DrillKind::Countdown:
    case DrillKind::Bet:
      break;
  }
  return {};
}

std::string CountDrill::Question() const {
  switch (settings_.drill) {
    case DrillKind::Countdown:
      return "Running count of the " + Plural(seen_, "card", "cards") + " seen" +
             (InitialCount() != 0 ? ", from " + Number(100LL * InitialCount()) : std::string());
    case DrillKind::TrueCount:
      return "Running count " + Number(100LL * questionCount_) +
             (settings_.showCardsLeft
                  ? ", " + Plural(questionCardsLeft_, "card", "cards") + " left"
                  : ", decks left judged from the tray") +
             ": the true count, " + std::string(ConventionName(settings_.convention));
    case DrillKind::Bet:
      return "True count " + Number(questionTrueCount_) + ": the bet";
    case DrillKind::KeyCount:
      return std::string(System().name) + ", " + Plural(settings_.decks, "deck", "decks") +
             ", running count " + Number(100LL * questionCount_) + ": the bet";
    case DrillKind::DecksLeft:
      return "The decks left in the tray's shoe, to the nearest " +
             std::string(DeckEstimateName(settings_.deckEstimate));
  }
  return {};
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
      return "Type the running count of the " + Plural(seen_, "card", "cards") + " seen" +
             (InitialCount() != 0
                  ? ", counted from " + Number(100LL * InitialCount()) + " at the start,"
                  : std::string()) +
             " and press Enter.";
    case DrillKind::TrueCount:
      if (settings_.showCardsLeft) {
        return "Running count " + Number(100LL * questionCount_) + ", " +
               Plural(questionCardsLeft_, "card", "cards") + " left: type the true count, " +
               std::string(ConventionName(settings_.convention)) + ", and press Enter.";
      }
      return "Running count " + Number(100LL * questionCount_) +
             ": judge the decks left from the tray to the nearest " +
             std::string(DeckEstimateName(settings_.deckEstimate)) +
             ", type the true count, " + std::string(ConventionName(settings_.convention)) +
             ", and press Enter.";
    case DrillKind::Bet:
      return "True count " + Number(questionTrueCount_) +
             ": type the bet in units, 1 to 5, and press Enter.";
    case DrillKind::KeyCount:
      return std::string(System().name) + ", " + Plural(settings_.decks, "deck", "decks") +
             ", running count " + Number(100LL * questionCount_) +
             ": type the bet, 1 unit below the key count or 5 at or past it, and press Enter.";
    case DrillKind::DecksLeft:
      return "Judge the decks left from the tray to the nearest " +
             std::string(DeckEstimateName(settings_.deckEstimate)) +
             ", type them and press Enter.";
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
