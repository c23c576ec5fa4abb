#include "strategy/rules_options.h"

#include <charconv>
#include <string>

namespace vorpeth {
namespace {

int ReadCount(std::string_view option, std::string_view text, int low, int high) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < low || value > high) {
    throw UsageError(std::string(option) + " takes a whole number from " + std::to_string(low) +
                     " to " + std::to_string(high) + ", not \"" + std::string(text) + "\"");
  }
  return value;
}

[[noreturn]] void BadChoice(std::string_view option, std::string_view text,
                            std::string_view choices) {
  throw UsageError(std::string(option) + " takes " + std::string(choices) + ", not \"" +
                   std::string(text) + "\"");
}

}  // namespace

OptionArgument SplitOption(std::string_view arg) {
  if (const auto eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
    return {arg.substr(0, eq), arg.substr(eq + 1), true};
  }
  return {arg, {}, false};
}

bool ReadRulesOption(std::span<const std::string_view> args, std::size_t& i, TableRules& rules) {
  const OptionArgument split = SplitOption(args[i]);
  const std::string_view arg = split.name;
  const std::string_view inlineValue = split.value;
  const bool hasInline = split.hasValue;
  const auto flag = [&](bool& field, bool value) {
    if (hasInline) throw UsageError(std::string(arg) + " takes no value");
    field = value;
    ++i;
    return true;
  };
  if (arg == "--s17") return flag(rules.hitsSoft17, false);
  if (arg == "--h17") return flag(rules.hitsSoft17, true);
  if (arg == "--das") return flag(rules.doubleAfterSplit, true);
  if (arg == "--no-das") return flag(rules.doubleAfterSplit, false);
  if (arg == "--resplit-aces") return flag(rules.resplitAces, true);
  if (arg == "--hit-split-aces") return flag(rules.hitSplitAces, true);
  if (arg == "--peek") return flag(rules.dealerPeeks, true);
  if (arg == "--no-hole-card") return flag(rules.dealerPeeks, false);

  const bool takesValue = arg == "--decks" || arg == "--double" || arg == "--surrender" ||
                          arg == "--split-hands" || arg == "--payout";
  if (!takesValue) return false;
  std::string_view value;
  if (hasInline) {
    value = inlineValue;
  } else {
    if (i + 1 >= args.size()) throw UsageError(std::string(arg) + " needs a value");
    value = args[++i];
  }
  if (arg == "--decks") {
    rules.decks = ReadCount(arg, value, 1, 8);
  } else if (arg == "--split-hands") {
    rules.splitHands = ReadCount(arg, value, 2, 4);
  } else if (arg == "--double") {
    if (value == "any") {
      rules.doubling = DoubleRule::AnyTwo;
    } else if (value == "9-11") {
      rules.doubling = DoubleRule::NineToEleven;
    } else if (value == "10-11") {
      rules.doubling = DoubleRule::TenToEleven;
    } else {
      BadChoice(arg, value, "any, 9-11 or 10-11");
    }
  } else if (arg == "--surrender") {
    if (value == "none") {
      rules.surrender = SurrenderRule::None;
    } else if (value == "late") {
      rules.surrender = SurrenderRule::Late;
    } else {
      BadChoice(arg, value, "none or late");
    }
  } else {  // --payout
    if (value == "3:2") {
      rules.payout = Payout::ThreeToTwo;
    } else if (value == "6:5") {
      rules.payout = Payout::SixToFive;
    } else {
      BadChoice(arg, value, "3:2 or 6:5");
    }
  }
  ++i;
  return true;
}

void CheckRulesOptions(const TableRules& rules) {
  try {
    CheckRules(rules);
  } catch (const std::invalid_argument& e) {
    throw UsageError(e.what());
  }
}

std::string_view RulesOptionsHelp() {
  return "Table rules (defaults: 8 decks, S17, DAS, double any, late surrender, split to 4, peek, "
         "3:2):\n"
         "  --decks N                 decks in the shoe, 1 to 8\n"
         "  --s17, --h17              dealer stands / hits on soft 17\n"
         "  --das, --no-das           double after split allowed or not\n"
         "  --double any|9-11|10-11   first two cards that may be doubled\n"
         "  --surrender none|late     surrender rule\n"
         "  --split-hands N           most hands from splitting, 2 to 4\n"
         "  --resplit-aces            aces may be split again\n"
         "  --hit-split-aces          split aces may draw more than one card\n"
         "  --peek, --no-hole-card    dealer checks for blackjack / no hole card\n"
         "  --payout 3:2|6:5          what a blackjack pays\n";
}

}  // namespace vorpeth
