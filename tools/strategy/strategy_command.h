#pragma once

// The vorpeth-strategy command line: chart, edge, ev and index over the strategy engine.

#include <iosfwd>
#include <span>
#include <string_view>

namespace vorpeth {

// Runs one command line (without the program's name): its output to `out`, complaints to `err`.
// Returns the exit status: 0 done, 2 a usage error (bad command, option or value).
int RunStrategyCommand(std::span<const std::string_view> args, std::ostream& out,
                       std::ostream& err);

}  // namespace vorpeth
