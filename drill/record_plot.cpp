#include "drill/record_plot.h"

#include <algorithm>
#include <iterator>

namespace vorpeth::drill {
namespace {

// The smallest of 1, 2, 5, 10, 20, 50, ... seconds that is at least `seconds`.
double NiceTop(double seconds) {
  double top = 1;
  while (top < seconds) {
    if (top * 2 >= seconds) return top * 2;
    if (top * 5 >= seconds) return top * 5;
    top *= 10;
  }
  return top;
}

// An attempt's time in seconds; a time below zero is none.
double Seconds(const Attempt& attempt) {
  return std::max(0.0, static_cast<double>(attempt.time.count()) / 1000.0);
}

}  // namespace

RecordPlot PlotOf(const std::vector<Attempt>& all, DrillKind drill, std::size_t mostAttempts) {
  std::vector<Attempt> record;
  std::copy_if(all.begin(), all.end(), std::back_inserter(record),
               [drill](const Attempt& a) { return a.drill == drill; });
  RecordPlot plot;
  const std::size_t first = record.size() > mostAttempts ? record.size() - mostAttempts : 0;
  const std::size_t count = record.size() - first;
  double longest = 0;
  for (std::size_t i = first; i < record.size(); ++i) {
    longest = std::max(longest, Seconds(record[i]));
  }
  plot.topSeconds = NiceTop(longest);
  for (std::size_t i = first; i < record.size(); ++i) {
    const double x = count == 1 ? 0.5 : static_cast<double>(i - first) / static_cast<double>(count - 1);
    const double y = Seconds(record[i]) / plot.topSeconds;
    plot.points.push_back({x, y, record[i].right});
  }
  return plot;
}

}  // namespace vorpeth::drill
