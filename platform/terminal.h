#pragma once

namespace vorpeth {

// True when standard input is a terminal (on Windows a console) that a user types into.
bool StdinIsTerminal();

// Whether the standard error stream is a terminal a person watches (a console on Windows), so
// that a program may draw a progress line there.
bool StderrIsTerminal();

}  // namespace vorpeth
