#pragma once

#include <QPointF>
#include <QRectF>
#include <QWidget>
#include <vector>

#include "drill/session_record.h"

namespace vorpeth::view {

// The session plot: each attempt's time, left to right, a green dot for a right answer and a
// red cross for a wrong one. It reads the record it is given and keeps nothing else. It takes the
// focus, and a screen reader reads it as a table of the attempts it shows.
class RecordPlotWidget : public QWidget {
  Q_OBJECT

 public:
  // Its times are written with `decimalSeparator`, the drill's.
  explicit RecordPlotWidget(char decimalSeparator = '.', QWidget* parent = nullptr);

  // Plots the attempts of `drill` alone, on their own scale.
  void SetRecord(const std::vector<drill::Attempt>& record, drill::DrillKind drill);

  // Where the plot draws each shown attempt, in widget coordinates, for tests and for the mouse.
  std::vector<QPointF> PointPlaces() const;
  QRectF PlotArea() const;

  // The plot read as a table (a screen reader's view of it): one row for each attempt shown, the
  // columns "Attempt", "Time (s)" and "Result".
  int ShownRows() const;
  QString CellText(int row, int column) const;

  static const QColor& RightColour();
  static const QColor& WrongColour();

  QSize sizeHint() const override { return {260, 160}; }
  QSize minimumSizeHint() const override { return {160, 110}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString Seconds(long long hundredths) const;

  char separator_;
  std::vector<drill::Attempt> record_;
  drill::DrillKind drill_ = drill::DrillKind::Countdown;
};

}  // namespace vorpeth::view
