#pragma once

#include <functional>

namespace vorpeth {

// A window's Qt-free form as the window on screen drives it: the window unloads the form when
// the user closes it, and the form tells the window when it has unloaded itself.
class Form {
 public:
  virtual ~Form() = default;
  // Unloads the form if it is loaded and tells the listener; does nothing otherwise. (A designed
  // form does this in its Form_Unload.)
  virtual void Unload() = 0;
  // Told each time the form unloads; an empty listener tells no one.
  virtual void SetUnloadListener(std::function<void()> listener) = 0;
};

}  // namespace vorpeth
