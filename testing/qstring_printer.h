#pragma once

// How GoogleTest prints a QString in a failure message: its text in quotes, as UTF-8, instead of
// the bytes of the object. Every Qt test program includes this (see vorpeth_test's QT).

#include <QString>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}
