#pragma once

namespace vorpeth {

// True when standard input is a terminal (on Windows a console) that a user types into.
bool StdinIsTerminal();

}  // namespace vorpeth
