#pragma once

namespace vorpeth {

// Whether the standard error stream is a terminal a person watches (a console on Windows), so
// that a program may draw a progress line there.
bool StderrIsTerminal();

}  // namespace vorpeth
