#include "drill/pace.h"

#include <stdexcept>
#include <string>

namespace vorpeth::drill {

void Pace::SetStep(int step) {
  if (step < 0 || step >= static_cast<int>(kPaceSteps.size())) {
    throw std::out_of_range("Pace::SetStep: step " + std::to_string(step) + " is outside 0 to " +
                            std::to_string(kPaceSteps.size() - 1));
  }
  step_ = step;
  run_ = 0;
}

void Pace::SetAdaptive(bool adaptive) {
  adaptive_ = adaptive;
  run_ = 0;
}

int Pace::Graded(bool right) {
  if (!adaptive_) {
    return 0;
  }
  if (!right) {
    run_ = 0;
    if (step_ > 0) {
      --step_;
      return -1;
    }
    return 0;
  }
  if (++run_ < kRightRunToRise) {
    return 0;
  }
  run_ = 0;
  if (step_ + 1 < static_cast<int>(kPaceSteps.size())) {
    ++step_;
    return +1;
  }
  return 0;
}

}  // namespace vorpeth::drill
