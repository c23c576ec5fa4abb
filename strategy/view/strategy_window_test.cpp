#include "strategy/view/strategy_window.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <map>
#include <QStringList>

#include "platform/testing/fake_alert.h"
#include "strategy/form/strategy_form.h"
#include "testing/access_keys.h"
#include "testing/unnamed_widgets.h"

namespace vorpeth::view {
namespace {

// One form for all: working out the default rules takes most of a second.
class StrategyWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { form_ = new StrategyForm; }
  static void TearDownTestSuite() {
    delete form_;
    form_ = nullptr;
  }
  StrategyWindowTest() {
    window_ = new StrategyWindow(*form_, alert_);
    window_->show();
    window_->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window_));
  }
  ~StrategyWindowTest() override { delete window_; }

  static void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
  }

  static StrategyForm* form_;
  vorpeth::testing::FakeAlert alert_;
  QPointer<StrategyWindow> window_;
};
StrategyForm* StrategyWindowTest::form_ = nullptr;

TEST_F(StrategyWindowTest, TheChartIsThreeTablesColouredByPlay) {
  QTableWidget* hard = window_->HardTable();
  QTableWidget* soft = window_->SoftTable();
  QTableWidget* pairs = window_->PairTable();
  EXPECT_EQ(hard->rowCount(), 17);
  EXPECT_EQ(soft->rowCount(), 9);
  EXPECT_EQ(pairs->rowCount(), 10);
  for (QTableWidget* table : {hard, soft, pairs}) {
    ASSERT_EQ(table->columnCount(), 10);
    EXPECT_EQ(table->horizontalHeaderItem(0)->text(), "2");
    EXPECT_EQ(table->horizontalHeaderItem(8)->text(), "10");
    EXPECT_EQ(table->horizontalHeaderItem(9)->text(), "A");
    // Every row is on screen without scrolling.
    EXPECT_GE(table->viewport()->height(), table->rowCount() * table->rowHeight(0));
  }
  EXPECT_EQ(hard->verticalHeaderItem(11)->text(), "16");
  EXPECT_EQ(soft->verticalHeaderItem(5)->text(), "A,7");
  EXPECT_EQ(pairs->verticalHeaderItem(9)->text(), "A,A");

  // Each cell shows the form's letter on that letter's colour.
  const Chart& chart = form_->chart();
  for (int r = 0; r < hard->rowCount(); ++r) {
    for (int c = 0; c < 10; ++c) {
      const QTableWidgetItem* item = hard->item(r, c);
      const auto letter = ChartLetter(chart.Cell(RowKind::Hard, r + 5, kChartColumns[c]).play);
      EXPECT_EQ(item->text().toStdString(), letter);
      EXPECT_EQ(item->background().color(), StrategyWindow::ColourOf(item->text()));
    }
  }
  const QTableWidgetItem* sixteen = hard->item(11, 8);
  EXPECT_EQ(sixteen->text(), "Rh");
  EXPECT_EQ(soft->item(5, 1)->text(), "Ds");  // A,7 against 3
  EXPECT_EQ(pairs->item(6, 9)->text(), "P");  // 8,8 against A
}

TEST_F(StrategyWindowTest, EachCellsValuesAreItsTooltipAndAccessibleDescription) {
  const QTableWidgetItem* sixteen = window_->HardTable()->item(11, 8);
  const QString description = QString::fromStdString(form_->CellDescription(RowKind::Hard, 16, kTenIndex));
  EXPECT_TRUE(description.startsWith("Surrender, else hit. Surrender -0.500, hit -0.536"));
  EXPECT_EQ(sixteen->toolTip(), "hard 16 against 10: " + description);
  EXPECT_EQ(sixteen->data(Qt::AccessibleDescriptionRole).toString(), description);
  EXPECT_EQ(sixteen->data(Qt::AccessibleTextRole).toString(),
            "hard 16 against 10: surrender, else hit");
  // What a screen reader gets from the table's cell.
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(window_->HardTable());
  ASSERT_NE(table, nullptr);
  ASSERT_NE(table->tableInterface(), nullptr);
  QAccessibleInterface* cell = table->tableInterface()->cellAt(11, 8);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->text(QAccessible::Name), "hard 16 against 10: surrender, else hit");
  EXPECT_EQ(cell->text(QAccessible::Description), description);
}

TEST_F(StrategyWindowTest, TheLegendGivesEachColourItsLetterAndWords) {
  std::map<QString, QLabel*> swatches;
  for (QLabel* label : window_->findChildren<QLabel*>()) {
    const QString name = label->accessibleName();
    if (name.contains(": ") && label->autoFillBackground()) swatches[label->text()] = label;
  }
  ASSERT_EQ(swatches.size(), 8u);
  QSet<QRgb> colours;
  for (const char* letter : {"H", "S", "Dh", "Ds", "P", "Rh", "Rs", "Rp"}) {
    ASSERT_TRUE(swatches.count(letter)) << letter;
    QLabel* swatch = swatches[letter];
    const QColor colour = swatch->palette().color(QPalette::Window);
    EXPECT_EQ(colour, StrategyWindow::ColourOf(letter)) << letter;
    colours.insert(colour.rgb());
  }
  EXPECT_EQ(colours.size(), 8) << "each play its own colour";
  EXPECT_EQ(swatches["Rp"]->accessibleName(), "Rp: surrender, else split");
}

TEST_F(StrategyWindowTest, TheEdgeAndTheIndexTableAreShown) {
  EXPECT_EQ(window_->Edge()->text(), "House edge: 0.355% of the initial bet");
  QTableWidget* index = window_->IndexTable();
  EXPECT_EQ(index->accessibleName(), "Index plays, Hi-Lo");
  const int last = index->rowCount() - 1;
  ASSERT_GT(last, 10);
  EXPECT_EQ(index->item(last, 0)->text(), "insurance");
  EXPECT_EQ(index->item(last, 3)->text(), "3");
  bool fifteen = false;
  for (int r = 0; r < last; ++r) {
    fifteen = fifteen || (index->item(r, 0)->text() == "hard 15" && index->item(r, 1)->text() == "10" &&
                          index->item(r, 2)->text() == "Rh (surrender, else hit)" &&
                          index->item(r, 3)->text() == "0");
  }
  EXPECT_TRUE(fifteen);
}

TEST_F(StrategyWindowTest, ChangingARuleWorksTheChartOutAgain) {
  StrategyForm form;  // its own: the rules change
  StrategyWindow window(form, alert_);
  window.show();
  window.Surrender()->setCurrentIndex(0);  // none
  EXPECT_EQ(form.rules().surrender, SurrenderRule::None);
  EXPECT_EQ(window.HardTable()->item(11, 8)->text(), "H");
  window.Decks()->setValue(1);
  EXPECT_EQ(form.rules().decks, 1);
  EXPECT_EQ(window.Edge()->text(), "Player's edge: 0.181% of the initial bet");
  // Two hands leave nothing to resplit.
  EXPECT_TRUE(window.ResplitAces()->isEnabled());
  window.ResplitAces()->setChecked(true);
  EXPECT_TRUE(form.rules().resplitAces);
  window.SplitHands()->setValue(2);
  EXPECT_FALSE(form.rules().resplitAces);
  EXPECT_FALSE(window.ResplitAces()->isEnabled());
  EXPECT_TRUE(window.Message()->text().isEmpty());
  window.SystemChoice()->setCurrentIndex(window.SystemChoice()->findText("KO"));
  EXPECT_EQ(form.system(), CountSystemId::KO);
  EXPECT_EQ(window.IndexTable()->accessibleName(), "Index plays, KO");
}

TEST_F(StrategyWindowTest, SaveAsCsvWritesTheChartOrSaysWhyNot) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString path = folder.filePath("chart.csv");
  window_->SetFileChooser([&] { return path; });
  QTest::mouseClick(window_->SaveButton(), Qt::LeftButton);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll().toStdString(), form_->ChartCsvText());
  EXPECT_TRUE(alert_.shown.empty());

  window_->SetFileChooser([&] { return folder.filePath("missing/chart.csv"); });
  QTest::mouseClick(window_->SaveButton(), Qt::LeftButton);
  ASSERT_EQ(alert_.shown.size(), 1u);
  EXPECT_EQ(alert_.shown[0].Title, "Strategy");
  EXPECT_NE(alert_.shown[0].Text.find("missing"), std::string::npos) << alert_.shown[0].Text;
  window_->SetFileChooser([] { return QString(); });  // cancelled: nothing written, nothing said
  QTest::mouseClick(window_->SaveButton(), Qt::LeftButton);
  EXPECT_EQ(alert_.shown.size(), 1u);
}

TEST_F(StrategyWindowTest, EveryElementIsNamedAndReachedFromTheKeyboard) {
  EXPECT_EQ(vorpeth::testing::UnnamedWidgets(window_), QStringList{});
  const auto keys = vorpeth::testing::AccessKeysOf(window_);
  EXPECT_EQ(keys.clashes, QStringList{});
  EXPECT_EQ(keys.keys.size(), 17);

  // The access keys reach the tables, and the arrows move from cell to cell.
  EXPECT_EQ(QApplication::focusWidget(), window_->Decks());
  Key(Qt::Key_H, Qt::AltModifier);
  EXPECT_EQ(QApplication::focusWidget(), window_->HardTable());
  Key(Qt::Key_Down);
  Key(Qt::Key_Right);
  EXPECT_EQ(window_->HardTable()->currentRow(), 1);
  EXPECT_EQ(window_->HardTable()->currentColumn(), 1);
  Key(Qt::Key_P, Qt::AltModifier);
  EXPECT_EQ(QApplication::focusWidget(), window_->PairTable());
  Key(Qt::Key_N, Qt::AltModifier);
  EXPECT_EQ(QApplication::focusWidget(), window_->IndexTable());
  // Tab leaves a table for the next control.
  Key(Qt::Key_Tab);
  EXPECT_NE(QApplication::focusWidget(), window_->IndexTable());

  QPointer<StrategyWindow> closing = window_;
  Key(Qt::Key_Escape);
  EXPECT_FALSE(closing->isVisible());
}

}  // namespace
}  // namespace vorpeth::view
