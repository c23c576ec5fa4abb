// progress_store_writer FILE COUNT TAG: keeps COUNT attempts in the history FILE, one transaction
// each, the system named TAG and the answer numbered from 1, and prints "kept N" as each one is
// committed. Exits 1 if any row cannot be kept.
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "progress/sqlite/sqlite_store.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 4) {
    std::fprintf(stderr, "usage: progress_store_writer FILE COUNT TAG\n");
    return 2;
  }
  using namespace vorpeth::progress;
  OpenedStore opened = OpenHistory(argv[1], {1'798'876'800'000, 0});
  if (!opened.store->Keeps()) {
    std::fprintf(stderr, "%s\n", opened.notice.c_str());
    return 1;
  }
  const long count = std::strtol(argv[2], nullptr, 10);
  for (long n = 1; n <= count; ++n) {
    AttemptRow row;
    row.at = {1'798'876'800'000 + n, 60};
    row.drill = "countdown";
    row.system = argv[3];
    row.decks = 1;
    row.answer = n;
    row.rightAnswer = -n;
    row.timeMs = n * 3;
    row.asked = "row " + std::to_string(n) + std::string(200, 'x');  // spans a page now and then
    if (!opened.store->AddAttempt(row)) {
      std::fprintf(stderr, "%s\n", opened.store->Notice().c_str());
      return 1;
    }
    std::printf("kept %ld\n", n);
    std::fflush(stdout);
  }
  return 0;
}
