#pragma once

// Where the session plot puts each attempt: time taken upwards, attempts left to right, in a unit
// square that the window scales to its size.

#include <vector>

#include "drill/session_record.h"

namespace vorpeth::drill {

struct PlotPoint {
  double x;  // 0 the first attempt, 1 the last; a single attempt sits at 0.5
  double y;  // 0 no time, 1 the top of the time axis
  bool right;
};

struct RecordPlot {
  double topSeconds = 1;  // the time axis runs from 0 to this: 1, 2 or 5 times a power of ten
  std::vector<PlotPoint> points;
};

// The plot of the last `mostAttempts` attempts of one drill in the record (all when it holds
// fewer): one drill at a time, on a scale of its own, so that a 40-second countdown does not
// flatten the 3-second answers of a true count.
RecordPlot PlotOf(const std::vector<Attempt>& record, DrillKind drill,
                  std::size_t mostAttempts = 50);

}  // namespace vorpeth::drill
