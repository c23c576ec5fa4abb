#pragma once

// The consumer's own header of the same name as one of the toolkit's: the toolkit's installed
// headers must never pick this one up.

#include <string>

namespace consumer {

struct Alert {
  std::string last;
  void Show(const std::string& text) { last = text; }
};

}  // namespace consumer
