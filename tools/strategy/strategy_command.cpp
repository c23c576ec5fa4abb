#include "tools/strategy/strategy_command.h"

#include <cstdio>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "strategy/chart.h"
#include "strategy/expected_value.h"
#include "strategy/index_plays.h"
#include "strategy/rules_options.h"

namespace vorpeth {
namespace {

constexpr std::string_view kUsage =
    "Usage: vorpeth-strategy COMMAND [RULES] [OPTIONS]\n"
    "\n"
    "Works out blackjack strategy for a table's rules, off the top of a full shoe.\n"
    "\n"
    "Commands:\n"
    "  chart                      the basic-strategy chart as CSV (hand,2,...,10,A); cells H, S,\n"
    "                             Dh, Ds (double, else hit/stand), P, Rh, Rs, Rp (surrender,\n"
    "                             else hit/stand/split)\n"
    "  edge                       the house edge in percent of the initial bet\n"
    "  ev --hand CARDS --up CARD  the value of each allowed play of a hand, one a line, in units\n"
    "                             of the initial bet (cards A, 2-9, T; e.g. --hand T,6 --up T);\n"
    "                             --exact follows the dealer's odds through every draw\n"
    "  index --system NAME        the index plays as CSV (hand,up,play,index); systems: hilo,\n"
    "                             ko, hiopt1, hiopt2, omega2, zen, red7\n"
    "\n";

std::string Fixed(double value, int digits) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", digits, value);
  return text;
}

struct Command {
  std::string_view name;
  TableRules rules;
  std::optional<std::string_view> hand;
  std::optional<std::string_view> up;
  std::optional<std::string_view> system;
  bool exact = false;
};

std::string_view ValueOf(std::span<const std::string_view> args, std::size_t& i) {
  const std::string_view option = args[i];
  if (i + 1 >= args.size()) throw UsageError(std::string(option) + " needs a value");
  return args[++i];
}

Command Parse(std::span<const std::string_view> args) {
  Command c;
  if (args.empty()) throw UsageError("no command given: chart, edge, ev or index");
  c.name = args[0];
  if (c.name != "chart" && c.name != "edge" && c.name != "ev" && c.name != "index") {
    throw UsageError("unknown command \"" + std::string(c.name) +
                     "\": use chart, edge, ev or index");
  }
  for (std::size_t i = 1; i < args.size();) {
    if (ReadRulesOption(args, i, c.rules)) continue;
    const std::string_view arg = args[i];
    if (c.name == "ev" && arg == "--hand") {
      c.hand = ValueOf(args, i);
    } else if (c.name == "ev" && arg == "--up") {
      c.up = ValueOf(args, i);
    } else if (c.name == "ev" && arg == "--exact") {
      c.exact = true;
    } else if (c.name == "index" && arg == "--system") {
      c.system = ValueOf(args, i);
    } else {
      throw UsageError("unknown option \"" + std::string(arg) + "\" for " + std::string(c.name));
    }
    ++i;
  }
  CheckRulesOptions(c.rules);
  if (c.name == "ev" && (!c.hand || !c.up)) throw UsageError("ev needs --hand and --up");
  if (c.name == "index" && !c.system) throw UsageError("index needs --system");
  return c;
}

void PrintEvs(const Command& c, std::ostream& out) {
  std::vector<int> hand;
  int up = 0;
  try {
    hand = ParseHand(*c.hand);
    up = ParseValue(*c.up);
  } catch (const std::invalid_argument& e) {
    throw UsageError(e.what());
  }
  Composition shoe = Composition::FullShoe(c.rules.decks);
  for (int v : hand) --shoe.cards[static_cast<std::size_t>(v)];
  --shoe.cards[static_cast<std::size_t>(up)];
  for (int v = 0; v < kValues; ++v) {
    if (shoe.cards[static_cast<std::size_t>(v)] < 0) {
      const int full = Composition::FullShoe(c.rules.decks).cards[static_cast<std::size_t>(v)];
      throw UsageError("the hand " + std::string(*c.hand) + " and the up card " +
                       std::string(*c.up) + " hold " +
                       std::to_string(full - shoe.cards[static_cast<std::size_t>(v)]) + " " +
                       std::string(ValueName(v)) + "s; a shoe of " +
                       std::to_string(c.rules.decks) + (c.rules.decks == 1 ? " deck" : " decks") +
                       " has only " + std::to_string(full));
    }
  }
  HandEvs evs;
  try {
    evs = EvaluateHand(c.rules, hand, up, shoe, {},
                       c.exact ? Precision::Exact : Precision::DecisionShoe);
  } catch (const std::invalid_argument& e) {
    throw UsageError(e.what());
  }
  for (int a = 0; a < kActions; ++a) {
    const auto action = static_cast<Action>(a);
    if (evs.Allowed(action)) out << ActionName(action) << ' ' << Fixed(evs.Of(action), 6) << '\n';
  }
  if (evs.insurance) out << "insurance " << Fixed(*evs.insurance, 6) << '\n';
}

}  // namespace

int RunStrategyCommand(std::span<const std::string_view> args, std::ostream& out,
                       std::ostream& err) {
  for (std::string_view arg : args) {
    if (arg == "--help" || arg == "-h") {
      out << kUsage << RulesOptionsHelp();
      return 0;
    }
  }
  try {
    const Command c = Parse(args);
    if (c.name == "chart") {
      out << ChartCsv(BasicStrategy(c.rules));
    } else if (c.name == "edge") {
      out << Fixed(HouseEdge(c.rules) * 100, 3) << "%\n";
    } else if (c.name == "ev") {
      PrintEvs(c, out);
    } else {
      const auto system = SystemOfKey(*c.system);
      if (!system) {
        throw UsageError("unknown count system \"" + std::string(*c.system) +
                         "\": use hilo, ko, hiopt1, hiopt2, omega2, zen or red7");
      }
      out << IndexCsv(ComputeIndexTable(c.rules, TagsOf(SystemOf(*system))));
    }
    out.flush();
    return 0;
  } catch (const UsageError& e) {
    err << "vorpeth-strategy: " << e.what() << "\nTry 'vorpeth-strategy --help'.\n";
    return 2;
  }
}

}  // namespace vorpeth
