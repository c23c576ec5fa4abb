#pragma once

// The table-rule options every command-line program of the strategy engine takes, read one
// argument at a time so that a program mixes them with options of its own:
//
//   --decks N                 1 to 8 (default 8)
//   --s17 | --h17             the dealer stands (default) or hits on soft 17
//   --das | --no-das          double after split allowed (default) or not
//   --double any|9-11|10-11   which first two cards may be doubled (default any)
//   --surrender none|late     (default late)
//   --split-hands N           2 to 4 hands from splitting (default 4)
//   --resplit-aces            aces may be split again
//   --hit-split-aces          split aces may take more than one card
//   --peek | --no-hole-card   the dealer checks for blackjack (default) or has no hole card
//   --payout 3:2|6:5          what a blackjack pays (default 3:2)
//
// A value may follow its option as the next argument or after '=' ("--decks=6").

#include <cstddef>
#include <span>
#include <stdexcept>
#include <string_view>

#include "table_rules.h"

namespace vorpeth {

// A mistake in the command line; the message says what was wrong. Programs exit with status 2.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// An argument split at its first '=' when it is a long option ("--decks=6": name "--decks", value
// "6"); any other argument is its own name, with no value.
struct OptionArgument {
  std::string_view name;
  std::string_view value;
  bool hasValue = false;
};
OptionArgument SplitOption(std::string_view arg);

// Reads the rule option at args[i] into `rules`, moving i past its value, and returns true; returns
// false and leaves i alone when args[i] is not a rule option. A rule option with a missing or bad
// value throws UsageError.
bool ReadRulesOption(std::span<const std::string_view> args, std::size_t& i, TableRules& rules);

// CheckRules, with its complaint as a UsageError.
void CheckRulesOptions(const TableRules& rules);

// The lines --help shows for the rule options.
std::string_view RulesOptionsHelp();

}  // namespace vorpeth
