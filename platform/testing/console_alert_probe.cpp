// Shows one message through the console alert, then says on stderr that Show has returned.
#include <cstdio>

#include "platform/alert.h"

int main() {
  vorpeth::MakeConsoleAlert()->Show("Vorpeth", "Not 7 Cards");
  std::fputs("returned\n", stderr);
  return 0;
}
