#pragma once

#include <QColor>

namespace vorpeth::view {

// The baize of every card table on screen: the trainer's and the drill's.
inline QColor TableGreen() { return QColor(0, 128, 0); }

}  // namespace vorpeth::view
