#include "drill/view/record_plot_widget.h"

#include <QAccessible>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

#include "drill/answer_text.h"
#include "drill/record_plot.h"
#include "qtsupport/to_qstring.h"

namespace vorpeth::view {
namespace {

constexpr int kLeftMargin = 36;
constexpr int kRightMargin = 10;
constexpr int kTopMargin = 10;
constexpr int kBottomMargin = 22;
constexpr double kMark = 4.0;

}  // namespace

RecordPlotWidget::RecordPlotWidget(char decimalSeparator, QWidget* parent)
    : QWidget(parent), separator_(decimalSeparator) {
  setAccessibleName(QStringLiteral("Session plot"));
  setAccessibleDescription(QStringLiteral("No attempts yet."));
  setAttribute(Qt::WA_OpaquePaintEvent);
}

const QColor& RecordPlotWidget::RightColour() {
  static const QColor colour(0, 140, 0);
  return colour;
}

const QColor& RecordPlotWidget::WrongColour() {
  static const QColor colour(210, 0, 0);
  return colour;
}

QString RecordPlotWidget::Seconds(long long hundredths) const {
  return ToQString(drill::HundredthsText(hundredths, separator_)) + QStringLiteral(" s");
}

void RecordPlotWidget::SetRecord(const std::vector<drill::Attempt>& record) {
  record_ = record;
  const drill::RecordPlot plot = drill::PlotOf(record_);
  int right = 0;
  for (const auto& point : plot.points) right += point.right ? 1 : 0;
  QString summary = QStringLiteral("No attempts yet.");
  if (!record_.empty()) {
    summary = QStringLiteral("%1 %2 shown, %3 right; the last took %4, %5.")
                  .arg(plot.points.size())
                  .arg(plot.points.size() == 1 ? QStringLiteral("attempt") : QStringLiteral("attempts"))
                  .arg(right)
                  .arg(Seconds(drill::TimeHundredths(record_.back().time)))
                  .arg(record_.back().right ? QStringLiteral("right") : QStringLiteral("wrong"));
  }
  if (summary != accessibleDescription()) setAccessibleDescription(summary);
  update();
}

QRectF RecordPlotWidget::PlotArea() const {
  return QRectF(kLeftMargin, kTopMargin, width() - kLeftMargin - kRightMargin,
                height() - kTopMargin - kBottomMargin);
}

std::vector<QPointF> RecordPlotWidget::PointPlaces() const {
  // The marks keep clear of the axis and of the right edge.
  const QRectF area = PlotArea().adjusted(2 * kMark, 0, -2 * kMark, 0);
  std::vector<QPointF> places;
  for (const drill::PlotPoint& p : drill::PlotOf(record_).points) {
    places.emplace_back(area.left() + p.x * area.width(), area.bottom() - p.y * area.height());
  }
  return places;
}

void RecordPlotWidget::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Base));
  const QRectF area = PlotArea();
  const drill::RecordPlot plot = drill::PlotOf(record_);
  const QColor ink = palette().color(QPalette::Text);

  // Axes, the time axis labelled at 0, half and top.
  painter.setPen(QPen(ink, 1));
  painter.drawLine(area.bottomLeft(), area.topLeft());
  painter.drawLine(area.bottomLeft(), area.bottomRight());
  const QFontMetrics metrics(font());
  for (const double share : {0.0, 0.5, 1.0}) {
    const double y = area.bottom() - share * area.height();
    painter.drawLine(QPointF(area.left() - 3, y), QPointF(area.left(), y));
    const QString text = Seconds(drill::ToHundredths(share * plot.topSeconds));
    painter.drawText(QRectF(0, y - metrics.height() / 2.0, kLeftMargin - 5, metrics.height()),
                     Qt::AlignRight | Qt::AlignVCenter, text);
  }
  painter.drawText(QRectF(area.left(), area.bottom() + 3, area.width(), kBottomMargin - 3),
                   Qt::AlignHCenter | Qt::AlignTop,
                   record_.empty() ? QStringLiteral("no attempts yet")
                                   : QStringLiteral("time per attempt"));

  const std::vector<QPointF> places = PointPlaces();
  painter.setRenderHint(QPainter::Antialiasing);
  if (places.size() > 1) {
    QPainterPath path(places.front());
    for (std::size_t i = 1; i < places.size(); ++i) path.lineTo(places[i]);
    painter.setPen(QPen(palette().color(QPalette::Mid), 1));
    painter.drawPath(path);
  }
  for (std::size_t i = 0; i < places.size(); ++i) {
    const QPointF c = places[i];
    if (plot.points[i].right) {
      painter.setPen(Qt::NoPen);
      painter.setBrush(RightColour());
      painter.drawEllipse(c, kMark, kMark);
    } else {
      painter.setPen(QPen(WrongColour(), 2.5));
      painter.drawLine(c + QPointF(-kMark, -kMark), c + QPointF(kMark, kMark));
      painter.drawLine(c + QPointF(-kMark, kMark), c + QPointF(kMark, -kMark));
    }
  }
}

}  // namespace vorpeth::view
