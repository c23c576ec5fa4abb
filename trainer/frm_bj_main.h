#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/random_source.h"
#include "shoe/bj_deck.h"
#include "shoe/card_code.h"

namespace vorpeth {

// A card slot on the table: the picture code it shows (none at start-up, which looks like the
// blank picture 53) and the same code written as text.
struct CardSlot {
  std::optional<CardCode> Picture;
  std::string Tag;
};

// A count label: its caption and whether it is shown.
struct CountLabel {
  std::string Caption;
  bool Visible = false;
};

// What the trainer window asks of its surroundings.
class TrainerHost {
 public:
  virtual ~TrainerHost() = default;
  virtual void OpenOptions() = 0;  // load unless loaded, show modeless, bring to front
  virtual void OpenAbout() = 0;
  virtual void EndProgram() = 0;  // at once; open dialogs close with it
};

// The trainer window's state, display model and handlers, free of any windowing toolkit: every
// handler reads and writes the model, and a view copies the model onto the screen.
//
// Hand h (0 to 3) lays its cards in slots 4h+1 to 4h+4 and keeps its count in lblCount(h); the
// other count labels have the roles named below.
//
// Every number the window shows is written as caption text, and Show Counts reads the cards
// left and the hand counts back from those captions: what the user sees is what is counted.
//
// Every handler other than Form_Load and the menu and exit ones throws std::logic_error before
// Form_Load has run.
class frmBJMain {
 public:
  static constexpr int kSlots = 16;
  static constexpr int kCountLabels = 12;
  static constexpr int kHands = 4;
  static constexpr int kCardsPerHand = 4;

  // The count labels after the hands' 0 to 3: values and their titles.
  static constexpr int kRunningCountLabel = 4;
  static constexpr int kTrueCountLabel = 5;
  static constexpr int kRunningCountTitle = 6;
  static constexpr int kTrueCountTitle = 7;
  static constexpr int kTableTotalTitle = 8;
  static constexpr int kTableTotalLabel = 9;
  static constexpr int kBetTitle = 10;
  static constexpr int kBetLabel = 11;

  // A decimal separator outside IsDecimalSeparator (trainer/number_text.h) throws
  // std::invalid_argument, as does a missing random source.
  frmBJMain(TrainerHost& host, std::shared_ptr<RandomSource> random = MakeClockRandom(),
            char decimalSeparator = '.');
  // A window whose Form_Load deals from `preparedShoe` as it is, unshuffled, so that a test lays
  // known hands; ReShuffle shuffles it with the shoe's own random source.
  frmBJMain(TrainerHost& host, const BJDeck& preparedShoe, char decimalSeparator = '.');

  // Start-up: a new eight-deck shoe, shuffled three times, and the shoe displays filled.
  void Form_Load();
  void Form_Unload();
  // Deal: clears the table and lays four hands; each takes cards until its total passes 17 or
  // it holds four. The counts stay hidden.
  void cmdDealBoard_Click();
  // Reveals every count label with the running count, true count, table total and bet.
  void cmdShowCounts_Click();
  // Gathers the whole shoe, shuffles it three times, zeroes the running count, clears the table.
  void cmdShuffle_Click();
  void cmdClose_Click();
  void szExit_Click();
  void szOptions_Click();
  void szAbout2_Click();

  // Card 1 to 16 and lblCount 0 to 11; any other index throws std::out_of_range.
  const CardSlot& Card(int index) const;
  const CountLabel& lblCount(int index) const;
  const std::string& txtCardsLeft() const;
  const std::string& txtCardsLeftbyDecks() const;

  // Told once after each handler that changed the model.
  void SetChangeListener(std::function<void()> listener);

  // Read-only views of the window state, for checks that compare the display with the shoe.
  std::optional<std::int16_t> RunningCount() const;
  const BJDeck& Shoe() const;  // throws std::logic_error before Form_Load

 private:
  BJDeck& LoadedShoe(const char* handler);
  void ShowCardsLeft();
  void ClearTable();
  std::string Text(std::optional<double> value) const;
  CardSlot& SlotAt(int index);
  CountLabel& LabelAt(int index);
  void Changed();

  TrainerHost& host_;
  std::shared_ptr<RandomSource> random_;
  std::optional<BJDeck> preparedShoe_;
  char decimalSeparator_;
  std::function<void()> listener_;

  std::unique_ptr<BJDeck> Shoe_;
  std::optional<std::int16_t> RunningCount_;

  std::array<CardSlot, kSlots> Card_{};
  std::array<CountLabel, kCountLabels> lblCount_{};
  std::string txtCardsLeft_;
  std::string txtCardsLeftbyDecks_;
};

}  // namespace vorpeth
