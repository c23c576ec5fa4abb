#include "table/view/table_window.h"

#include <gtest/gtest.h>

#include <functional>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>

#include "platform/testing/fake_clock.h"
#include "qtsupport/accessibility.h"
#include "qtsupport/appearance.h"
#include "resources/frm_card_source.h"
#include "strategy/chart.h"

namespace vorpeth::view {
namespace {

using namespace std::chrono_literals;
using table::TablePhase;

Qt::Key KeyOf(Action a) {
  switch (a) {
    case Action::Hit:
      return Qt::Key_H;
    case Action::Double:
      return Qt::Key_D;
    case Action::Split:
      return Qt::Key_P;
    case Action::Surrender:
      return Qt::Key_R;
    case Action::Stand:
    default:
      return Qt::Key_S;
  }
}

table::TableSettings Settings() {
  table::TableSettings s;
  s.rules.decks = 1;
  s.seats = 3;
  s.playerSeat = 1;
  s.indices = table::IndexSet::None;
  s.stopOnMistake = false;
  s.countChecks = table::CountCheckWhen::AtShuffle;
  s.pace = 300ms;
  return s;
}

struct Fixture {
  Fixture() : clock(std::make_shared<testing::FakeClock>()), window(new TableWindow(clock, 42)) {
    window->show();
    QApplication::setActiveWindow(window);
    EXPECT_TRUE(window->Apply(Settings()));
    basic = table::MakeStrategyTables(BasicStrategy(window->Session().Settings().rules), nullptr, table::IndexSet::None);
  }
  ~Fixture() { delete window; }
  void Key(Qt::Key key) {
    QTest::keyClick(window->PlayArea(), key);
    Listen();
  }
  void Listen() {
    if (spoken.empty() || spoken.back() != window->announcer()->Text()) spoken.push_back(window->announcer()->Text());
  }
  // Lets the dealing pace pass, as the window's timer would.
  void LetTheCardsCome() {
    for (int i = 0; i < 200 && window->Session().Phase() == TablePhase::Dealing; ++i) {
      clock->Advance(300ms);
      window->Refresh();
      Listen();
    }
  }
  // Plays rounds from the keyboard (no insurance, standing on every hand) until the player's
  // turn comes with `wanted` true, and stops there; false when none came in `rounds` rounds.
  // `atEachBet` looks at the window before each deal.
  bool PlayUntil(int rounds, const std::function<bool()>& wanted,
                 const std::function<void()>& atEachBet = [] {}) {
    for (int round = 0; round < rounds; ++round) {
      if (window->Session().Phase() != TablePhase::Betting) {
        ADD_FAILURE() << "a round did not end";
        return false;
      }
      atEachBet();
      Key(Qt::Key_Return);
      for (int guard = 0; guard < 50 && window->Session().Phase() != TablePhase::Betting; ++guard) {
        LetTheCardsCome();
        const TablePhase phase = window->Session().Phase();
        if (phase == TablePhase::Insurance) {
          Key(Qt::Key_N);
        } else if (phase == TablePhase::Playing && wanted()) {
          return true;
        } else if (phase == TablePhase::Playing) {
          Key(Qt::Key_S);
        } else if (phase != TablePhase::Betting) {
          Key(Qt::Key_Return);
        }
      }
    }
    return false;
  }
  std::vector<QString> spoken;
  std::shared_ptr<testing::FakeClock> clock;
  TableWindow* window;
  table::StrategyTables basic;
};

TEST(TableWindow, AWholeShoeDrivenByKeysIsGraded) {
  Fixture f;
  int rounds = 0;
  bool checked = false;
  for (int guard = 0; guard < 3000; ++guard) {
    f.LetTheCardsCome();
    const TablePhase phase = f.window->Session().Phase();
    if (phase == TablePhase::ShoeOver) break;
    if (phase == TablePhase::Betting) {
      // The bet the spread asks for, set with the arrow keys from the table minimum.
      const int want = f.window->Session().SpreadBet();
      for (int i = 0; i < 10; ++i) f.Key(Qt::Key_Down);
      for (int bet = f.window->Session().Bet(); bet < want; bet += f.window->Session().Settings().tableMin) f.Key(Qt::Key_Up);
      ASSERT_EQ(f.window->Session().Bet(), want);
      f.Key(Qt::Key_Return);
      ++rounds;
    } else if (phase == TablePhase::Insurance) {
      ASSERT_TRUE(f.window->InsureButton()->isEnabled());
      f.Key(Qt::Key_N);
    } else if (phase == TablePhase::Playing) {
      const table::Round& r = f.window->Session().CurrentRound();
      const Action a = f.basic.Decide(r.HandAt(r.CurrentSeat(), r.CurrentHand()), r.DealerUpCard(), r.Allowed(), 0);
      ASSERT_TRUE(f.window->Button(a)->isEnabled());
      EXPECT_FALSE(f.window->DealButton()->isEnabled());
      f.Key(KeyOf(a));
    } else if (phase == TablePhase::CountCheck) {
      checked = true;
      ASSERT_TRUE(f.window->CountAnswer()->isEnabled());
      QTest::keyClicks(f.window->CountAnswer(), QString::number(f.window->Session().RunningCount()));
      QTest::keyClick(f.window->CountAnswer(), Qt::Key_Return);
      EXPECT_TRUE(f.window->Verdict()->text().startsWith(QStringLiteral("Right: the running count is")))
          << f.window->Verdict()->text().toStdString();
    } else {
      FAIL() << "phase " << static_cast<int>(phase);
    }
  }
  ASSERT_EQ(f.window->Session().Phase(), TablePhase::ShoeOver);
  EXPECT_TRUE(checked);
  const table::ShoeSummary& shoe = f.window->Session().CurrentShoe();
  EXPECT_EQ(shoe.rounds, rounds);
  EXPECT_EQ(shoe.betErrors, 0);
  EXPECT_GT(shoe.plays, 0);
  EXPECT_EQ(shoe.basicErrors + shoe.indexErrors + shoe.insuranceErrors, 0);
  EXPECT_EQ(shoe.countChecksRight, 1);
  EXPECT_TRUE(f.window->Summary()->text().contains(QStringLiteral("0 wrong: 0 basic, 0 index, 0 insurance.")))
      << f.window->Summary()->text().toStdString();
  EXPECT_TRUE(f.window->ContinueButton()->isEnabled());
  // Every card and verdict was spoken: the dealer's cards, the seats', the verdicts.
  QString all;
  for (const QString& s : f.spoken) all += s + QLatin1Char('\n');
  EXPECT_TRUE(all.contains(QStringLiteral("Dealer shows ")));
  EXPECT_TRUE(all.contains(QStringLiteral("You: ")));
  EXPECT_TRUE(all.contains(QStringLiteral("Seat 1: ")));
  EXPECT_TRUE(all.contains(QStringLiteral("Right: ")));
  f.Key(Qt::Key_Return);  // the shuffle
  EXPECT_EQ(f.window->Session().Phase(), TablePhase::Betting);
  EXPECT_EQ(f.window->Session().CardsLeft(), 52);
}

TEST(TableWindow, AMistakeIsShownWithTheRightPlayAndItsCost) {
  Fixture f;
  table::TableSettings s = Settings();
  s.stopOnMistake = true;
  s.countChecks = table::CountCheckWhen::Never;
  ASSERT_TRUE(f.window->Apply(s));
  for (int guard = 0; guard < 500; ++guard) {
    f.LetTheCardsCome();
    const TablePhase phase = f.window->Session().Phase();
    if (phase == TablePhase::Stopped) break;
    if (phase == TablePhase::Betting || phase == TablePhase::ShoeOver) f.Key(Qt::Key_Return);
    if (phase == TablePhase::Insurance) f.Key(Qt::Key_N);
    if (phase == TablePhase::Playing) {
      const table::Round& r = f.window->Session().CurrentRound();
      const Action right = f.basic.Decide(r.HandAt(r.CurrentSeat(), r.CurrentHand()), r.DealerUpCard(), r.Allowed(), 0);
      f.Key(right == Action::Stand ? Qt::Key_H : Qt::Key_S);  // the wrong one of the two
    }
  }
  ASSERT_EQ(f.window->Session().Phase(), TablePhase::Stopped);
  const QString verdict = f.window->Verdict()->text();
  EXPECT_TRUE(verdict.startsWith(QStringLiteral("Mistake: "))) << verdict.toStdString();
  EXPECT_TRUE(verdict.contains(QStringLiteral("Right: "))) << verdict.toStdString();
  EXPECT_TRUE(verdict.contains(QStringLiteral("Cost "))) << verdict.toStdString();
  EXPECT_EQ(f.window->announcer()->Text(), verdict);
  EXPECT_FALSE(f.window->Button(Action::Hit)->isEnabled());
  EXPECT_TRUE(f.window->ContinueButton()->isEnabled());
  f.Key(Qt::Key_Return);
  EXPECT_NE(f.window->Session().Phase(), TablePhase::Stopped);
}

TEST(TableWindow, WithoutStopsTheMistakesAreReviewedAtTheEndOfTheShoe) {
  Fixture f;
  table::TableSettings s = Settings();
  s.countChecks = table::CountCheckWhen::Never;
  s.pace = 0ms;
  ASSERT_TRUE(f.window->Apply(s));
  for (int guard = 0; guard < 2000 && f.window->Session().Phase() != TablePhase::ShoeOver; ++guard) {
    const TablePhase phase = f.window->Session().Phase();
    if (phase == TablePhase::Betting) f.Key(Qt::Key_Return);
    if (phase == TablePhase::Insurance) f.Key(Qt::Key_I);  // insurance at a count of 0: a mistake
    if (phase == TablePhase::Playing) f.Key(Qt::Key_S);
    ASSERT_NE(f.window->Session().Phase(), TablePhase::Stopped);
  }
  ASSERT_EQ(f.window->Session().Phase(), TablePhase::ShoeOver);
  const QString summary = f.window->Summary()->text();
  EXPECT_TRUE(summary.contains(QStringLiteral("The mistakes of this shoe:\n1. "))) << summary.toStdString();
  EXPECT_EQ(summary.count(QStringLiteral("\n")) - 1,
            static_cast<int>(f.window->Session().CurrentShoe().mistakes.size()))
      << summary.toStdString();
}

TEST(TableWindow, ThePlayKeysStillWorkAfterAClickOnABetOrPlayButton) {
  // A clicked button that then greys out must not take the focus out of the play keys' reach.
  Fixture f;
  table::TableSettings s = Settings();
  s.rules.decks = 6;  // no shuffle or count check within these rounds
  ASSERT_TRUE(f.window->Apply(s));
  const auto inPlay = [&f] {
    QWidget* focus = QApplication::focusWidget();
    return focus != nullptr && (focus == f.window->PlayArea() || f.window->PlayArea()->isAncestorOf(focus));
  };
  for (int round = 0; round < 5; ++round) {
    ASSERT_EQ(f.window->Session().Phase(), TablePhase::Betting);
    f.window->DealButton()->setFocus();
    QTest::mouseClick(f.window->DealButton(), Qt::LeftButton);
    EXPECT_TRUE(inPlay()) << "after Deal, round " << round;
    for (int guard = 0; guard < 50 && f.window->Session().Phase() != TablePhase::Betting; ++guard) {
      f.LetTheCardsCome();
      const TablePhase phase = f.window->Session().Phase();
      if (phase == TablePhase::Insurance) {
        f.window->DeclineButton()->setFocus();
        QTest::mouseClick(f.window->DeclineButton(), Qt::LeftButton);
        EXPECT_TRUE(inPlay()) << "after No insurance";
      } else if (phase == TablePhase::Playing) {
        // Stand by its key, sent to whatever holds the focus, as a keyboard would.
        const int plays = f.window->Session().CurrentShoe().plays;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S);
        ASSERT_EQ(f.window->Session().CurrentShoe().plays, plays + 1) << "S did nothing, round " << round;
      } else if (phase != TablePhase::Betting) {
        f.Key(Qt::Key_Return);
      }
    }
  }
}

TEST(TableWindow, EveryControlHasANameAndTheHandsSayTheirCards) {
  Fixture f;
  f.Key(Qt::Key_Return);
  f.LetTheCardsCome();
  int named = 0;
  for (QWidget* w : f.window->findChildren<QWidget*>()) {
    const bool insideSpinBox = qobject_cast<QAbstractSpinBox*>(w->parentWidget()) != nullptr;
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
      EXPECT_FALSE(button->text().isEmpty() && button->accessibleName().isEmpty());
      ++named;
    } else if ((qobject_cast<QLineEdit*>(w) && !insideSpinBox) || qobject_cast<QAbstractSpinBox*>(w) ||
               qobject_cast<QComboBox*>(w)) {
      EXPECT_FALSE(w->accessibleName().isEmpty()) << w->metaObject()->className();
      ++named;
    }
  }
  EXPECT_GT(named, 30);
  const QString you = f.window->SeatHands(1)[0]->accessibleName();
  EXPECT_TRUE(you.startsWith(QStringLiteral("You: "))) << you.toStdString();
  EXPECT_TRUE(you.contains(QStringLiteral(" of "))) << you.toStdString();
  EXPECT_EQ(f.window->SeatHands(1)[0]->Cards().size(), 2u);
  EXPECT_TRUE(f.window->DealerHand()->accessibleName().startsWith(QStringLiteral("Dealer: ")));
  // The money line, the verdict, the summary and the note on the settings read out what they show.
  for (const auto& [label, name] : {std::pair{f.window->Money(), "Bankroll and bet"}, {f.window->Verdict(), "Verdict"},
                                    {f.window->Summary(), "Shoe summary"}, {f.window->PendingNote(), "Settings in force"}}) {
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(label);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->text(QAccessible::Name), QString::fromUtf8(name));
    EXPECT_FALSE(label->text().isEmpty()) << name;
    EXPECT_EQ(read->text(QAccessible::Value), label->text()) << name;
  }
  EXPECT_TRUE(f.window->Button(Action::Hit)->text().contains(QStringLiteral("(H)")));
}

TEST(TableWindow, ABadSpreadIsRefusedAndTheSittingGoesOn) {
  Fixture f;
  table::TableSession* before = &f.window->Session();
  table::TableSettings s = Settings();
  s.seats = 2;
  s.playerSeat = 5;
  EXPECT_FALSE(f.window->Apply(s));
  EXPECT_EQ(&f.window->Session(), before);
  EXPECT_FALSE(f.window->Verdict()->text().isEmpty());

  // A spread typed wrong is refused in a sentence, and the sitting goes on.
  f.window->SpreadField()->setText(QStringLiteral("4:2,junk"));
  EXPECT_FALSE(f.window->Apply(f.window->SettingsFromControls()));
  EXPECT_EQ(&f.window->Session(), before);
  EXPECT_EQ(f.window->Verdict()->text(),
            QStringLiteral("The spread was not changed: \"junk\" is not a count and units, as in 2:3."));
}

// A split adds a row of hands: the open window grows with it while its screen has room, so
// that neither the hands nor the buttons scroll out of sight.
TEST(TableWindow, TheWindowGrowsWithASplit) {
  Fixture f;
  table::TableSettings s = Settings();
  s.rules.decks = 6;
  ASSERT_TRUE(f.window->Apply(s));
  const QRect area = f.window->screen()->availableGeometry();
  if (area.height() < 1000) GTEST_SKIP() << "no room to grow on this screen";
  ASSERT_TRUE(f.PlayUntil(200, [&] { return f.window->Session().Allowed().Has(Action::Split); }));
  f.Key(Qt::Key_P);
  f.LetTheCardsCome();
  ASSERT_FALSE(f.window->SeatHands(1)[1]->isHidden());
  QScrollArea* scroller = f.window->Scroller();
  // The layouts settle, and a window's new size reaches it through the window system.
  QTest::qWait(100);
  const QSize content = scroller->widget()->sizeHint();
  EXPECT_LE(content.width(), scroller->viewport()->width());
  EXPECT_LE(content.height(), scroller->viewport()->height());
  EXPECT_FALSE(scroller->verticalScrollBar()->isVisible());
  EXPECT_FALSE(scroller->horizontalScrollBar()->isVisible());
  for (QWidget* control : {static_cast<QWidget*>(f.window->DealButton()), static_cast<QWidget*>(f.window->SeatHands(1)[1]),
                           static_cast<QWidget*>(f.window->CloseButton())}) {
    const QRect shown(control->mapTo(scroller->viewport(), QPoint(0, 0)), control->size());
    EXPECT_TRUE(scroller->viewport()->rect().contains(shown)) << control->accessibleName().toStdString();
  }
  EXPECT_TRUE(area.contains(QRect(f.window->pos(), f.window->size() + FrameAllowance(f.window))));
}

// The dealing speed needs no new sitting: the next round deals at the speed just chosen.
TEST(TableWindow, ADealingSpeedAppliesAtOnce) {
  Fixture f;
  table::TableSession* before = &f.window->Session();
  auto* speed = f.window->findChild<QComboBox*>();
  for (QComboBox* box : f.window->findChildren<QComboBox*>()) {
    if (box->accessibleName() == QStringLiteral("Dealing speed")) speed = box;
  }
  ASSERT_EQ(speed->accessibleName(), QStringLiteral("Dealing speed"));
  speed->setCurrentText(QStringLiteral("At once"));
  EXPECT_EQ(&f.window->Session(), before);
  EXPECT_EQ(f.window->Session().Settings().pace, 0ms);
  f.Key(Qt::Key_Return);  // no time passes: every card is on the table at once
  EXPECT_NE(f.window->Session().Phase(), TablePhase::Dealing);
  EXPECT_GE(f.window->SeatHands(1)[0]->Cards().size(), 2u);
  speed->setCurrentIndex(0);
  EXPECT_EQ(f.window->Session().Settings().pace, 1200ms);
}

// How many pixels of the hand's third card differ from its picture turned a quarter to the right
// and laid across the hand (the opaque pixels only: the corners show the cloth).
int Sideways(HandView* hand, double scale) {
  const QImage shown = hand->grab().toImage().convertToFormat(QImage::Format_ARGB32);
  const QImage card = frmCardSource::Instance()
                          .Picture(hand->Cards().at(2), scale)
                          ->toImage()
                          .transformed(QTransform().rotate(90))
                          .convertToFormat(QImage::Format_ARGB32);
  const int left = 2 + 2 * Scaled(16, scale);
  const int top = 2 + (Scaled(97, scale) - Scaled(73, scale)) / 2;
  int off = 0;
  for (int y = 0; y < card.height(); ++y) {
    for (int x = 0; x < card.width(); ++x) {
      const QRgb want = card.pixel(x, y);
      if (qAlpha(want) == 255 && (left + x >= shown.width() || top + y >= shown.height() ||
                                  shown.pixel(left + x, top + y) != want)) {
        ++off;
      }
    }
  }
  return off;
}

// The chips in the row below the hand's cards: the runs of anything but the cloth along it.
int Chips(HandView* hand, double scale) {
  const QImage shown = hand->grab().toImage();
  const QRgb cloth = hand->parentWidget()->palette().color(QPalette::Window).rgb();
  const int y = Scaled(97 + 4 + 9, scale);
  int runs = 0;
  bool inChip = false;
  for (int x = 0; x < shown.width(); ++x) {
    const bool chip = shown.pixel(x, y) != cloth;
    if (chip && !inChip) ++runs;
    inChip = chip;
  }
  return runs;
}

template <class Control>
Control* Named(const QWidget* window, const QString& name) {
  for (Control* c : window->findChildren<Control*>()) {
    if (c->accessibleName() == name || c->property("text").toString() == name) return c;
  }
  ADD_FAILURE() << "no control named " << name.toStdString();
  return nullptr;
}

// The settings that change nothing in the game apply at once; the others wait for Apply and say
// so, and after Apply every control shows what the table plays by.
TEST(TableWindow, TheSettingsShowWhatIsInForce) {
  Fixture f;
  table::TableSession* sitting = &f.window->Session();
  // Apply shows the settings it applied: one deck, three seats, the player in the second.
  EXPECT_EQ(Named<QSpinBox>(f.window, QStringLiteral("Decks"))->value(), 1);
  EXPECT_EQ(Named<QSpinBox>(f.window, QStringLiteral("Seats"))->value(), 3);
  EXPECT_EQ(Named<QSpinBox>(f.window, QStringLiteral("Your seat"))->value(), 2);
  EXPECT_EQ(Named<QComboBox>(f.window, QStringLiteral("Index plays"))->currentText(), QStringLiteral("none"));
  EXPECT_FALSE(Named<QCheckBox>(f.window, QStringLiteral("Stop on each mistake"))->isChecked());
  EXPECT_EQ(Named<QComboBox>(f.window, QStringLiteral("Dealing speed"))->currentIndex(), 2);  // 0.3 s
  EXPECT_TRUE(f.window->PendingSettings().isEmpty()) << f.window->PendingSettings().join(", ").toStdString();
  EXPECT_TRUE(f.window->PendingNote()->text().startsWith(QStringLiteral("The settings shown are in force.")));
  EXPECT_FALSE(f.window->UndoButton()->isEnabled());

  // Mid-round, the stops and the count checks change at the table itself.
  f.Key(Qt::Key_Return);
  Named<QCheckBox>(f.window, QStringLiteral("Stop on each mistake"))->click();
  Named<QComboBox>(f.window, QStringLiteral("Count checks"))->setCurrentText(QStringLiteral("Never"));
  EXPECT_EQ(&f.window->Session(), sitting);
  EXPECT_TRUE(f.window->Session().Settings().stopOnMistake);
  EXPECT_EQ(f.window->Session().Settings().countChecks, table::CountCheckWhen::Never);
  EXPECT_TRUE(f.window->PendingSettings().isEmpty());

  // A rule, the shoe and the spread wait for Apply, named beside it; Undo shows the table's again.
  Named<QSpinBox>(f.window, QStringLiteral("Decks"))->setValue(6);
  Named<QComboBox>(f.window, QStringLiteral("Soft 17"))->setCurrentIndex(1);
  Named<QCheckBox>(f.window, QStringLiteral("Late surrender"))->click();
  f.window->SpreadField()->setText(QStringLiteral("1:2,2:4"));
  EXPECT_EQ(&f.window->Session(), sitting);
  EXPECT_EQ(f.window->Session().Settings().rules.decks, 1);
  EXPECT_EQ(f.window->PendingNote()->text(),
            QStringLiteral("Not yet in force: Decks, Soft 17, Late surrender, Spread (count:units). Apply and sit "
                           "down starts a new shoe with them; Undo changes shows the table's settings again."));
  EXPECT_EQ(f.window->ApplyButton()->accessibleDescription(), f.window->PendingNote()->text());
  ASSERT_TRUE(f.window->UndoButton()->isEnabled());
  f.window->UndoButton()->click();
  EXPECT_EQ(Named<QSpinBox>(f.window, QStringLiteral("Decks"))->value(), 1);
  EXPECT_EQ(f.window->SpreadField()->text(), QStringLiteral("1:2,2:3,4:4,6:5"));
  EXPECT_TRUE(f.window->PendingSettings().isEmpty());
  EXPECT_TRUE(f.window->Session().Settings().stopOnMistake);  // Undo leaves what applied at once

  // Applied, the changes are in force; a spread refused stays named as not in force.
  Named<QSpinBox>(f.window, QStringLiteral("Decks"))->setValue(2);
  f.window->SpreadField()->setText(QStringLiteral("1:2,junk"));
  EXPECT_FALSE(f.window->Apply(f.window->SettingsFromControls()));
  EXPECT_EQ(f.window->PendingSettings(), QStringList({QStringLiteral("Decks"), QStringLiteral("Spread (count:units)")}));
  f.window->SpreadField()->setText(QStringLiteral("2:3"));
  f.window->ApplyButton()->setFocus();
  QTest::keyClick(f.window->ApplyButton(), Qt::Key_Space);
  EXPECT_NE(&f.window->Session(), sitting);
  EXPECT_EQ(f.window->Session().Settings().rules.decks, 2);
  EXPECT_EQ(f.window->Session().Settings().spread.Text(), "2:3");
  EXPECT_TRUE(f.window->PendingSettings().isEmpty());
  // Sat down, Enter deals: the focus has gone from Apply to the table.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_NE(f.window->Session().Phase(), TablePhase::Betting);
}

// After a double the money line tells the stake at risk, and the hand says it was doubled.
TEST(TableWindow, ADoubledHandShowsItsStake) {
  Fixture f;
  table::TableSettings s = Settings();
  s.rules.decks = 6;
  s.stopOnMistake = false;
  ASSERT_TRUE(f.window->Apply(s));
  const auto notAtRisk = [&] {
    EXPECT_FALSE(f.window->Money()->text().contains(QStringLiteral("at risk")));
  };
  ASSERT_TRUE(f.PlayUntil(
      60,
      [&] {
        return f.window->Session().Allowed().Has(Action::Double) && f.window->SeatHands(1)[1]->isHidden();
      },
      notAtRisk));
  const int bet = f.window->Session().Bet();
  f.Key(Qt::Key_D);
  // Card by card, while the round is on, the line says what is at risk.
  bool told = false;
  for (int i = 0; i < 200 && f.window->Session().Phase() == TablePhase::Dealing; ++i) {
    if (f.window->SeatHands(1)[0]->accessibleName().contains(QStringLiteral("doubled"))) {
      EXPECT_TRUE(f.window->Money()->text().contains(QStringLiteral("Bet $%1, at risk $%2").arg(bet).arg(2 * bet)))
          << f.window->Money()->text().toStdString();
      told = true;
    }
    f.clock->Advance(300ms);
    f.window->Refresh();
  }
  EXPECT_TRUE(told);
  EXPECT_FALSE(f.window->Money()->text().contains(QStringLiteral("at risk")));  // settled
  const QString hand = f.window->SeatHands(1)[0]->accessibleName();
  EXPECT_TRUE(hand.contains(QStringLiteral("; doubled, bet $%1").arg(2 * bet))) << hand.toStdString();
  EXPECT_TRUE(f.window->SeatName(1)->text().contains(QStringLiteral(" (doubled)")))
      << f.window->SeatName(1)->text().toStdString();
  ASSERT_EQ(f.window->SeatHands(1)[0]->Cards().size(), 3u);

  // On the cloth: the third card lies across the hand, pixel for pixel the card turned a quarter,
  // as sharp at twice the size; below the cards a second chip as large stands beside the first.
  struct Restore {
    ~Restore() { Appearance::Instance().SetUserTextScale(1.0); }
  } restore;
  HandView* doubled = f.window->SeatHands(1)[0];
  for (const double scale : {1.0, 2.0}) {
    Appearance::Instance().SetUserTextScale(scale);
    QCoreApplication::processEvents();  // the layouts give the hand its new size
    ASSERT_EQ(doubled->size(), doubled->sizeHint());
    EXPECT_EQ(Sideways(doubled, scale), 0) << "pixels off the card turned across it, at " << scale;
    EXPECT_EQ(Chips(doubled, scale), 2) << "at " << scale;
  }
  // An undoubled hand shows its card upright and one chip.
  Appearance::Instance().SetUserTextScale(1.0);
  QCoreApplication::processEvents();
  for (int seat : {0, 2}) {
    HandView* other = f.window->SeatHands(seat)[0];
    if (other->accessibleName().contains(QStringLiteral("doubled"))) continue;
    EXPECT_GT(Sideways(other, 1.0), 100) << other->accessibleName().toStdString();
    EXPECT_EQ(Chips(other, 1.0), 1) << other->accessibleName().toStdString();
  }
}

// The shoe's figure follows the cards onto the table; the dealer's total is told beside the
// dealer's first card, not past the room the cards may take; a spread shows whole.
TEST(TableWindow, TheFiguresSitWhereTheyBelong) {
  Fixture f;
  const auto cardsLeft = [&] {
    const QString money = f.window->Money()->text();
    return money.mid(money.indexOf(QStringLiteral("Cards left ")) + 11).toInt();
  };
  EXPECT_EQ(cardsLeft(), 52);
  f.Key(Qt::Key_Return);
  EXPECT_EQ(cardsLeft(), 52);  // the round is dealt, but no card is on the table yet
  f.clock->Advance(300ms);
  f.window->Refresh();
  EXPECT_EQ(cardsLeft(), 51);
  for (int guard = 0; guard < 20 && f.window->Session().Phase() != TablePhase::Betting; ++guard) {
    f.LetTheCardsCome();
    if (f.window->Session().Phase() == TablePhase::Insurance) f.Key(Qt::Key_N);
    if (f.window->Session().Phase() == TablePhase::Playing) f.Key(Qt::Key_S);
    if (f.window->Session().Phase() == TablePhase::CountCheck) FAIL() << "a count check in the first round";
  }
  ASSERT_EQ(f.window->Session().Phase(), TablePhase::Betting);
  EXPECT_EQ(cardsLeft(), f.window->Session().CardsLeft());

  QLabel* total = f.window->DealerTotal();
  HandView* dealer = f.window->DealerHand();
  ASSERT_GE(dealer->Cards().size(), 2u);
  EXPECT_TRUE(total->text().startsWith(QStringLiteral("Dealer: "))) << total->text().toStdString();
  EXPECT_EQ(total->accessibleName(), total->text());
  const QRect text(total->mapTo(f.window, total->contentsRect().topLeft()), total->contentsRect().size());
  const int shownWidth = total->fontMetrics().horizontalAdvance(total->text());
  const int cardsLeftEdge = dealer->mapTo(f.window, QPoint(0, 0)).x();
  EXPECT_LE(text.right(), cardsLeftEdge);       // it stands before the cards ...
  EXPECT_GE(text.right(), cardsLeftEdge - 16);  // ... and close by them
  EXPECT_LE(shownWidth, text.width());
  EXPECT_EQ(total->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);

  // The default spread shows whole, and so does a ramp of a 1 to 16 spread.
  QLineEdit* spread = f.window->SpreadField();
  EXPECT_EQ(spread->text(), QStringLiteral("1:2,2:3,4:4,6:5"));
  spread->setText(QStringLiteral("-1:1,1:2,2:4,3:8,4:12,5:16"));
  const QMargins margins = spread->textMargins() + spread->contentsMargins();
  EXPECT_GE(spread->width() - margins.left() - margins.right(), spread->fontMetrics().horizontalAdvance(spread->text()))
      << spread->text().toStdString() << " in " << spread->width();
}

// Close (Alt+C) and Esc each close the window, as in the other windows.
TEST(TableWindow, CloseAndEscCloseTheWindow) {
  Fixture f;
  f.window->setAttribute(Qt::WA_DeleteOnClose, false);  // shown again for the second way
  QPushButton* close = f.window->CloseButton();
  ASSERT_NE(close, nullptr);
  EXPECT_EQ(close->accessibleName(), QStringLiteral("Close"));
  for (const bool byEsc : {false, true}) {
    f.window->show();
    QApplication::setActiveWindow(f.window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.window));
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, byEsc ? Qt::Key_Escape : Qt::Key_C, byEsc ? Qt::NoModifier : Qt::AltModifier);
    // A button's access key clicks it as a click looks: after a moment.
    for (int i = 0; i < 50 && f.window->isVisible(); ++i) QTest::qWait(20);
    EXPECT_FALSE(f.window->isVisible()) << (byEsc ? "Esc" : "Alt+C");
  }
}

// Run on an 800 x 600 screen too (see CMakeLists.txt): the window fits inside it, and what does
// not fit at once is reached by scrolling, Deal, the first seat, Apply and Close included.
TEST(TableWindow, OnASmallScreenTheWindowFitsAndScrollsToEveryControl) {
  Fixture f;
  const QRect area = f.window->screen()->availableGeometry();
  EXPECT_TRUE(area.contains(QRect(f.window->pos(), f.window->size() + FrameAllowance(f.window))))
      << f.window->width() << "x" << f.window->height() << " on " << area.width() << "x" << area.height();
  QScrollArea* scroller = f.window->Scroller();
  ASSERT_NE(scroller, nullptr);
  EXPECT_EQ(scroller->verticalScrollBar()->accessibleName(), QStringLiteral("Table Play, scroll up and down"));
  // Tab, or a click, into a control out of sight scrolls it into sight.
  f.window->CloseButton()->setFocus();
  const QRect close(f.window->CloseButton()->mapTo(scroller->viewport(), QPoint(0, 0)), f.window->CloseButton()->size());
  EXPECT_TRUE(scroller->viewport()->rect().contains(close));
  for (QWidget* control : {static_cast<QWidget*>(f.window->DealButton()), static_cast<QWidget*>(f.window->SeatHands(0)[0]),
                           static_cast<QWidget*>(f.window->ApplyButton()), static_cast<QWidget*>(f.window->CloseButton())}) {
    scroller->ensureWidgetVisible(control);
    const QRect shown(control->mapTo(scroller->viewport(), QPoint(0, 0)), control->size());
    EXPECT_TRUE(scroller->viewport()->rect().contains(shown)) << control->accessibleName().toStdString();
  }
}

// Text Size makes the table's text and cards larger at once, as the other windows do; High
// Contrast gives the cloth and its texts 7:1.
TEST(TableWindow, TextSizeAndHighContrastReachTheTable) {
  Fixture f;
  struct Restore {
    ~Restore() {
      Appearance::Instance().SetUserTextScale(1.0);
      Appearance::Instance().SetHighContrast(false);
    }
  } restore;
  QPushButton* hit = f.window->Button(Action::Hit);
  HandView* hand = f.window->SeatHands(1)[0];
  const int textHeight = QFontMetrics(hit->font()).height();
  const int moneyHeight = QFontMetrics(f.window->Money()->font()).height();
  const QSize handSize = hand->sizeHint();
  const QSize dealerSize = f.window->DealerHand()->size();

  Appearance::Instance().SetUserTextScale(2.0);
  EXPECT_GE(QFontMetrics(hit->font()).height(), textHeight * 17 / 10);
  EXPECT_GE(QFontMetrics(f.window->Money()->font()).height(), moneyHeight * 17 / 10);
  EXPECT_EQ(hand->sizeHint(), handSize * 2);
  EXPECT_EQ(hand->minimumSize(), handSize * 2);
  EXPECT_EQ(f.window->DealerHand()->minimumWidth(), dealerSize.width() * 2);
  Appearance::Instance().SetUserTextScale(1.0);
  EXPECT_EQ(QFontMetrics(hit->font()).height(), textHeight);
  EXPECT_EQ(hand->sizeHint(), handSize);

  const auto contrast = [](const QWidget* w) {
    const QPalette p = w->palette();
    return ContrastRatio(p.color(QPalette::WindowText), p.color(QPalette::Window));
  };
  EXPECT_LT(contrast(f.window->Felt()), 7.0);  // the bright cloth of the designed table
  Appearance::Instance().SetHighContrast(true);
  for (const QWidget* w : {static_cast<const QWidget*>(f.window->Felt()), static_cast<const QWidget*>(f.window->SeatName(1)),
                           static_cast<const QWidget*>(f.window->DealerTotal()),
                           static_cast<const QWidget*>(f.window->Money())}) {
    EXPECT_GE(contrast(w), 7.0) << w->accessibleName().toStdString();
  }
}

}  // namespace
}  // namespace vorpeth::view
