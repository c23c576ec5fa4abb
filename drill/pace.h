#pragma once

#include <array>

namespace vorpeth::drill {

// The speeds of a countdown, in cards per second, slowest first.
inline constexpr std::array<double, 12> kPaceSteps = {0.5, 0.75, 1.0, 1.25, 1.5, 2.0,
                                                       2.5, 3.0,  4.0, 5.0,  6.0, 8.0};
inline constexpr int kDefaultPaceStep = 2;  // one card a second
// Right answers in a row that raise an adaptive pace by one step.
inline constexpr int kRightRunToRise = 3;

// The countdown's pace. Adaptive (the default), it rises one step after kRightRunToRise right
// answers in a row and falls one step after every wrong one; fixed, it stays where the user set it.
class Pace {
 public:
  int Step() const { return step_; }
  double CardsPerSecond() const { return kPaceSteps[static_cast<std::size_t>(step_)]; }
  bool Adaptive() const { return adaptive_; }
  int RightRun() const { return run_; }

  // A step outside the table throws std::out_of_range. Starts a new run.
  void SetStep(int step);
  void SetAdaptive(bool adaptive);

  // Counts a graded answer; returns the change of step: +1, -1 or 0.
  int Graded(bool right);

 private:
  int step_ = kDefaultPaceStep;
  bool adaptive_ = true;
  int run_ = 0;
};

}  // namespace vorpeth::drill
