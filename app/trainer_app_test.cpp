#include "app/trainer_app.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <QMenu>

#include "dialogs/frm_options.h"
#include "drill/count_drill.h"
#include "drill/view/drill_window.h"
#include "strategy/view/strategy_window.h"
#include "dialogs/view/dialog_manager.h"
#include "trainer/view/trainer_window.h"

namespace vorpeth::app {
namespace {

TEST(TrainerAppTest, EachExitEndsTheProgramOnce) {
  for (int exit = 0; exit < 3; ++exit) {
    int ended = 0;
    TrainerApp trainer(MakeClockRandom(), [&] { ++ended; });
    trainer.window().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&trainer.window()));
    switch (exit) {
      case 0:
        QTest::mouseClick(trainer.window().cmdClose(), Qt::LeftButton);
        break;
      case 1:
        trainer.window().szExit()->trigger();
        break;
      default:
        trainer.window().close();
        break;
    }
    EXPECT_EQ(ended, 1) << exit;
    EXPECT_TRUE(trainer.ending());
    EXPECT_FALSE(trainer.window().isVisible()) << exit;
  }
}

TEST(TrainerAppTest, StartsWithTheFullShoeOnShow) {
  TrainerApp trainer(MakeClockRandom(), [] {});
  EXPECT_EQ(trainer.window().txtCardsLeft()->text(), "416");
  EXPECT_EQ(trainer.form().txtCardsLeft(), "416");
}

TEST(TrainerAppTest, TheLocalesDecimalMarkReachesTheWindow) {
  const QLocale before;
  for (const auto& [locale, mark] : {std::pair{QLocale(QLocale::German, QLocale::Germany), ','},
                                     std::pair{QLocale(QLocale::English, QLocale::UnitedStates), '.'}}) {
    QLocale::setDefault(locale);
    TrainerApp trainer(MakeClockRandom(), [] {});
    // Any first Deal leaves 400 to 408 cards, which are never a whole number of decks.
    QTest::mouseClick(trainer.window().cmdDealBoard(), Qt::LeftButton);
    const QString decks = trainer.window().txtCardsLeftbyDecks()->text();
    EXPECT_EQ(decks.mid(1, 1), QString(QLatin1Char(mark))) << locale.name().toStdString();
    EXPECT_EQ(decks.size(), 4) << decks.toStdString();
  }
  QLocale::setDefault(before);
}

TEST(TrainerAppTest, MenuItemsOpenOneModelessDialogEachAndTheTrainerStaysUsable) {
  TrainerApp trainer(MakeClockRandom(), [] {});
  trainer.window().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&trainer.window()));
  trainer.window().szOptions()->trigger();
  QPointer<QWidget> options = trainer.dialogs().OptionsView();
  ASSERT_NE(options, nullptr);
  EXPECT_TRUE(options->isVisible());
  EXPECT_FALSE(options->isModal());
  EXPECT_EQ(options->parentWidget(), nullptr);  // no owner
  trainer.window().szOptions()->trigger();      // only brings it to the front
  EXPECT_EQ(trainer.dialogs().OptionsView(), options);
  const QWidgetList windows = QApplication::topLevelWidgets();
  EXPECT_EQ(
      std::count_if(windows.begin(), windows.end(),
                    [](QWidget* w) { return w->isVisible() && w->windowTitle() == "Options"; }),
      1);

  trainer.window().szAbout2()->trigger();
  QPointer<QWidget> about = trainer.dialogs().AboutView();
  ASSERT_NE(about, nullptr);
  EXPECT_TRUE(about->isVisible());
  EXPECT_EQ(about->windowTitle(), "About Vorpeth");

  // The trainer deals and reveals while both dialogs are open.
  QTest::mouseClick(trainer.window().cmdDealBoard(), Qt::LeftButton);
  EXPECT_NE(trainer.form().txtCardsLeft(), "416");
  QTest::mouseClick(trainer.window().cmdShowCounts(), Qt::LeftButton);
  EXPECT_TRUE(trainer.window().lblCount(4)->isVisible());
}

TEST(TrainerAppTest, OptionsChangeNothingInTheTrainer) {
  TrainerApp trainer(MakeClockRandom(), [] {});
  trainer.window().show();
  trainer.window().szOptions()->trigger();
  QComboBox* combo = trainer.dialogs().OptionsView()->cmbNumberDecks();
  QCheckBox* check = trainer.dialogs().OptionsView()->Check1();
  ASSERT_NE(combo, nullptr);
  ASSERT_NE(check, nullptr);
  combo->setCurrentIndex(combo->findText("1"));
  check->setChecked(true);
  QTest::mouseClick(trainer.dialogs().OptionsView()->cmdOK(), Qt::LeftButton);
  EXPECT_EQ(trainer.dialogs().Options().iShowCounts(), 1);
  QTest::mouseClick(trainer.window().cmdDealBoard(), Qt::LeftButton);
  EXPECT_FALSE(trainer.window().lblCount(0)->isVisible());  // counts still wait for Show Counts
  QTest::mouseClick(trainer.window().cmdShuffle(), Qt::LeftButton);
  EXPECT_EQ(trainer.window().txtCardsLeft()->text(), "416");
}

TEST(TrainerAppTest, ExitClosesTheOpenDialogsWithTheProgram) {
  int ended = 0;
  TrainerApp trainer(MakeClockRandom(), [&] { ++ended; });
  trainer.window().show();
  trainer.window().szAbout2()->trigger();
  trainer.window().szOptions()->trigger();
  QPointer<QWidget> about = trainer.dialogs().AboutView();
  QPointer<QWidget> options = trainer.dialogs().OptionsView();
  QTest::mouseClick(trainer.window().cmdClose(), Qt::LeftButton);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(about.isNull() || !about->isVisible());
  EXPECT_TRUE(options.isNull() || !options->isVisible());
}

TEST(TrainerAppTest, CountDrillSitsUnderOptionsOpensOnceAndClosesWithTheProgram) {
  int ended = 0;
  TrainerApp trainer(MakeClockRandom(), [&] { ++ended; });
  trainer.window().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&trainer.window()));
  const QList<QAction*> tools = trainer.window().szTools()->actions();
  ASSERT_EQ(tools.size(), 3);
  EXPECT_EQ(tools[0], trainer.window().szOptions());
  EXPECT_EQ(tools[1]->text(), "Count Drill...");

  tools[1]->trigger();
  QPointer<view::DrillWindow> drill = trainer.drillView();
  ASSERT_NE(drill, nullptr);
  EXPECT_TRUE(drill->isVisible());
  EXPECT_FALSE(drill->isModal());
  tools[1]->trigger();
  EXPECT_EQ(trainer.drillView(), drill) << "one drill window, brought to the front";

  // The drill deals from its own shoe: the trainer's stays full and keeps working.
  QTest::mouseClick(drill->StartButton(), Qt::LeftButton);
  QTest::mouseClick(drill->StopButton(), Qt::LeftButton);
  EXPECT_EQ(trainer.drill().CardsSeen(), 1);
  EXPECT_EQ(trainer.window().txtCardsLeft()->text(), "416");
  QTest::mouseClick(trainer.window().cmdDealBoard(), Qt::LeftButton);
  EXPECT_NE(trainer.window().txtCardsLeft()->text(), "416");

  QTest::mouseClick(trainer.window().cmdClose(), Qt::LeftButton);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(drill.isNull());
}

TEST(TrainerAppTest, StrategySitsUnderCountDrillOpensOnceAndClosesWithTheProgram) {
  int ended = 0;
  TrainerApp trainer(MakeClockRandom(), [&] { ++ended; });
  trainer.window().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&trainer.window()));
  const QList<QAction*> tools = trainer.window().szTools()->actions();
  ASSERT_EQ(tools.size(), 3);
  EXPECT_EQ(tools[2], trainer.szStrategy());
  EXPECT_EQ(tools[2]->text(), "Strategy...");

  tools[2]->trigger();
  QPointer<view::StrategyWindow> strategy = trainer.strategyView();
  ASSERT_NE(strategy, nullptr);
  EXPECT_TRUE(strategy->isVisible());
  EXPECT_FALSE(strategy->isModal());
  tools[2]->trigger();
  EXPECT_EQ(trainer.strategyView(), strategy) << "one Strategy window, brought to the front";
  EXPECT_EQ(strategy->HardTable()->item(11, 8)->text(), "Rh");  // hard 16 against 10

  QTest::mouseClick(trainer.window().cmdClose(), Qt::LeftButton);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(strategy.isNull());
}

}  // namespace
}  // namespace vorpeth::app
