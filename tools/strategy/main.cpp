// vorpeth-strategy: the strategy engine from the command line (see strategy_command.h).
#include <iostream>
#include <string_view>
#include <vector>

#include "tools/strategy/strategy_command.h"

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  return vorpeth::RunStrategyCommand(args, std::cout, std::cerr);
}
