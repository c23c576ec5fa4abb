// Shows the dialogs on their own, for a look or a screenshot:
//   dialogs_preview [options|about|both|sysinfo] [milliseconds before quitting, 0 for never]
// "sysinfo" opens the About box and presses its System Info button.
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <memory>
#include <string>

#include "dialogs/view/dialog_manager.h"
#include "qtsupport/qt_services.h"
#include "platform/system/file_system.h"
#include "platform/system/registry.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const std::string which = argc > 1 ? argv[1] : "both";
  const int quitAfter = argc > 2 ? std::stoi(argv[2]) : 0;

  const auto registry = vorpeth::MakeSystemRegistry();
  const auto files = vorpeth::MakeLocalFileSystem();
  vorpeth::view::QtLauncher launcher;
  vorpeth::view::QtAlert alert;
  vorpeth::view::DialogManager dialogs(*registry, *files, launcher, alert);
  if (which == "options" || which == "both") dialogs.OpenOptions();
  if (which == "about" || which == "both" || which == "sysinfo") dialogs.OpenAbout();
  if (which == "sysinfo") {
    QTimer::singleShot(300, &dialogs, [&dialogs] { dialogs.AboutView()->cmdSysInfo()->click(); });
  }
  if (quitAfter > 0) QTimer::singleShot(quitAfter, &application, &QApplication::quit);
  return QApplication::exec();
}
