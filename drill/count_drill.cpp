#include "drill/count_drill.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "cards/card.h"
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

std::string Plural(long long n, std::string_view one, std::string_view many) {
  return std::to_string(n) + " " + std::string(n == 1 ? one : many);
}

std::string PaceText(double cardsPerSecond, char separator) {
  const long long hundredths = ToHundredths(cardsPerSecond);
  return HundredthsText(hundredths, separator) +
         (hundredths == 100 ? " card a second" : " cards a second");
}

// floor(u * n) for a draw u in [0, 1), never n itself.
int Draw(RandomSource& random, int n) {
  const int r = static_cast<int>(static_cast<double>(random.Next()) * n);
  return r < n ? r : n - 1;
}

}  // namespace

std::string_view ToleranceName(Tolerance tolerance) {
  switch (tolerance) {
    case Tolerance::Exact:
      return "exact";
    case Tolerance::NearestHalf:
      return "nearest half";
    case Tolerance::NearestWhole:
      return "nearest whole";
  }
  return "";
}

CountDrill::CountDrill(std::shared_ptr<RandomSource> random, std::shared_ptr<Clock> clock,
                       char decimalSeparator)
    : random_(random), clock_(std::move(clock)), separator_(decimalSeparator), shoe_(random) {}

bool CountDrill::SetDrill(DrillKind drill) {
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

void CountDrill::StartCountdown() {
  shoe_.SetDeck(static_cast<std::int16_t>(settings_.decks));
  shoe_.ShuffleDeck();
  runningCount_ = 0;
  toDeal_ = ShoeCards() - settings_.holdBack;
  phase_ = Phase::Dealing;
  NextCards();
  firstShown_ = lastShown_;
  firstGroup_ = seen_;
}

void CountDrill::StartTrueCount() {
  // A shoe dealt part way: at least kLeastCardsLeft cards seen and as many left.
  shoe_.SetDeck(static_cast<std::int16_t>(settings_.decks));
  shoe_.ShuffleDeck();
  const int n = ShoeCards();
  const int dealt = kLeastCardsLeft + Draw(*random_, n - 2 * kLeastCardsLeft + 1);
  int count = 0;
  for (int i = 0; i < dealt; ++i) {
    count += TagOf(system(), shoe_.DealTopCard());
  }
  questionCount_ = count;
  questionCardsLeft_ = shoe_.CardsLeft();
  announcement_ = Prompt();
  phase_ = Phase::Answering;
}

void CountDrill::StartBet() {
  const long long span = kHighestBetQuestion - kLowestBetQuestion + 1;
  long long trueCount = kLowestBetQuestion + Draw(*random_, static_cast<int>(span));
  // One question in three sits on a whole number, where the ramp's steps are.
  if (Draw(*random_, 3) == 0) {
    trueCount = trueCount >= 0 ? trueCount / 100 * 100 : -((-trueCount + 99) / 100 * 100);
  }
  questionTrueCount_ = trueCount;
  announcement_ = Prompt();
  phase_ = Phase::Answering;
}

void CountDrill::NextCards() {
  if (phase_ != Phase::Dealing) {
    return;
  }
  shown_.clear();
  const int group = std::min(settings_.cardsAtOnce, toDeal_ - seen_);
  for (int i = 0; i < group; ++i) {
    const CardCode card = shoe_.DealTopCard();
    shown_.push_back(card);
    runningCount_ += TagOf(system(), card);
    ++seen_;
  }
  lastShown_ = clock_->Now();
  // Numbered, so that two like cards in a row still read as news.
  announcement_ = (group == 1 ? "Card " + std::to_string(seen_)
                              : "Cards " + std::to_string(seen_ - group + 1) + " to " +
                                    std::to_string(seen_)) +
                  ": " + CardNames(shown_);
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
    announcement_ = message_;
  } else {
    return;
  }
  Changed();
}

void CountDrill::EndDealing() {
  phase_ = Phase::Answering;
  if (!announcement_.empty() && seen_ > 0) {
    announcement_ += ". " + Prompt();
  } else {
    announcement_ = Prompt();
  }
}

std::chrono::milliseconds CountDrill::StepInterval() const {
  if (settings_.ownPace) {
    return std::chrono::milliseconds(0);
  }
  return std::chrono::milliseconds(
      std::llround(1000.0 * settings_.cardsAtOnce / pace_.CardsPerSecond()));
}

AnswerLimits CountDrill::Limits() const {
  switch (settings_.drill) {
    case DrillKind::Countdown:
      return {0, 100LL * LowestCount(system(), settings_.decks),
              100LL * HighestCount(system(), settings_.decks)};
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
    announcement_ = message_;
    Changed();
    return false;
  }
  const long long answer = std::get<long long>(read);
  const long long right = RightAnswer();
  const bool isRight = IsRight(answer, right);

  Attempt attempt;
  attempt.number = static_cast<int>(record_.size()) + 1;
  attempt.drill = settings_.drill;
  attempt.system = std::string(system().name);
  attempt.decks = settings_.decks;
  attempt.answer = answer;
  attempt.rightAnswer = right;
  attempt.right = isRight;
  attempt.time = clock_->Now() - started_;
  int paceChange = 0;
  if (settings_.drill == DrillKind::Countdown) {
    if (!settings_.ownPace) {
      attempt.pace = pace_.CardsPerSecond();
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
  announcement_ = message_;
  record_.push_back(std::move(attempt));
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
      text += " Time " + Number((attempt.time.count() + 5) / 10) + " s";
      if (attempt.paceReached) {
        text += ", pace reached " + PaceText(*attempt.paceReached, separator_);
      }
      text += ".";
      if (seen_ == toDeal_ && settings_.holdBack > 0) {
        // The held-back cards are the next ones in the shoe; name them now that it is over.
        std::vector<CardCode> held;
        BJDeck copy = shoe_;
        for (int i = 0; i < settings_.holdBack; ++i) {
          held.push_back(copy.DealTopCard());
        }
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
      text += " Time " + Number((attempt.time.count() + 5) / 10) + " s.";
      break;
    case DrillKind::Bet:
      text += "a true count of " + Number(questionTrueCount_) + " bets " +
              Plural(right / 100, "unit", "units") + ".";
      text += " Time " + Number((attempt.time.count() + 5) / 10) + " s.";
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
    Form_Unload();
  } else {
    Stop();
  }
}

void CountDrill::Form_Unload() {
  if (phase_ != Phase::Ready) {
    phase_ = Phase::Ready;
    shown_.clear();
    message_.clear();
    announcement_.clear();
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
