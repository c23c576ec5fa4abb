// vorpeth-sim: what a blackjack game is worth with a count, a spread and a penetration.
#include <iostream>
#include <string_view>
#include <vector>

#include "tools/sim/sim_command.h"

int main(int argc, char** argv) {
  std::vector<std::string_view> args(argv + 1, argv + argc);
  return vorpeth::sim::RunSim(args, std::cout, std::cerr);
}
