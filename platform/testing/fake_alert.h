#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/alert.h"

namespace vorpeth::testing {

// Records every message instead of showing it.
class FakeAlert final : public Alert {
 public:
  struct Message {
    std::string Title;
    std::string Text;
    bool operator==(const Message&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Message& m) {
      return out << m.Title << ": " << m.Text;
    }
  };

  void Show(std::string_view title, std::string_view text) override {
    shown.push_back(Message{std::string(title), std::string(text)});
  }

  std::vector<Message> shown;
};

}  // namespace vorpeth::testing
