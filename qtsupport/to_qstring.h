#pragma once

#include <QString>
#include <string_view>

namespace vorpeth::view {

// The Qt-free code hands out UTF-8 text; this is the one way it becomes a QString.
inline QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace vorpeth::view
