#include <QApplication>
#include <QCoreApplication>
#include <QStringList>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <filesystem>

#include "app/appearance_settings.h"
#include "app/practice_history.h"
#include "app/trainer_app.h"
#include "platform/system/high_contrast.h"
#include "platform/wall_clock.h"
#include "progress/sqlite/sqlite_store.h"
#include "trainer/view/trainer_window.h"

int main(int argc, char** argv) {
  // `vorpeth --export-history FILE`: the history as CSV, with no window and no display.
  if (argc >= 2 && std::strcmp(argv[1], "--export-history") == 0) {
    QCoreApplication core(argc, argv);
    vorpeth::app::SetUpApplicationNames();
    const QStringList arguments = QCoreApplication::arguments();  // in the system's own text
    if (arguments.size() != 3 || arguments[2].isEmpty()) {
      std::fprintf(stderr, "usage: vorpeth --export-history FILE\n");
      return 2;
    }
    return vorpeth::app::ExportHistoryCommand(
        vorpeth::progress::DefaultHistoryFile(),
        std::filesystem::path(arguments[2].toStdU16String()));
  }

  QApplication application(argc, argv);
  vorpeth::app::SetUpApplication();
  QStringList arguments = QApplication::arguments();
  arguments.removeFirst();
  for (const QString& unknown : vorpeth::app::LoadAppearance(arguments, vorpeth::SystemHighContrast())) {
    std::fprintf(stderr, "vorpeth: ignoring the argument %s\n", qPrintable(unknown));
  }
  const auto clock = vorpeth::MakeSystemWallClock();
  vorpeth::progress::OpenedStore history =
      vorpeth::progress::OpenHistory(vorpeth::progress::DefaultHistoryFile(), clock->Now());
  vorpeth::app::TrainerApp trainer(vorpeth::MakeClockRandom(), {}, std::move(history.store), clock);
  trainer.window().show();
  if (!history.notice.empty()) {
    // Once the window is up, so that the message stands in front of it.
    QTimer::singleShot(0, &trainer.window(),
                       [&trainer, notice = history.notice] { trainer.ShowHistoryNotice(notice); });
  }
  return QApplication::exec();
}
