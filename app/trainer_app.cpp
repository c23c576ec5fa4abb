#include "app/trainer_app.h"

#include <QApplication>
#include <QCoreApplication>
#include <QIcon>
#include <QLocale>
#include <QString>

#include "dialogs/view/dialog_manager.h"
#include "dialogs/view/qt_services.h"
#include "platform/app_info.h"
#include "platform/file_system.h"
#include "platform/registry.h"
#include "resources/resource_paths.h"
#include "trainer/number_text.h"
#include "trainer/view/trainer_window.h"

namespace vorpeth::app {
namespace {

// The locale's decimal mark where it is one ASCII character that can be one, else '.'.
char LocaleDecimalSeparator() {
  const QString point = QLocale().decimalPoint();
  if (point.size() != 1 || point[0].unicode() >= 128) return '.';
  const char mark = static_cast<char>(point[0].unicode());
  return IsDecimalSeparator(mark) ? mark : '.';
}

}  // namespace

void SetUpApplication() {
  QApplication::setApplicationName(
      QString::fromUtf8(kAppTitle.data(), static_cast<qsizetype>(kAppTitle.size())));
  QApplication::setApplicationVersion(
      QStringLiteral("%1.%2.%3").arg(kVersionMajor).arg(kVersionMinor).arg(kVersionRevision));
  QApplication::setWindowIcon(QIcon(QString::fromLatin1(kAppIconPath)));
  // Lets the desktop match the running window with the installed desktop entry and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral(VORPETH_APP_ID));
  QApplication::setQuitOnLastWindowClosed(false);  // the trainer ends the program itself
}

// The platform services the dialogs use, and the dialogs themselves.
struct TrainerApp::Dialogs {
  Dialogs()
      : registry(MakeSystemRegistry()),
        files(MakeLocalFileSystem()),
        manager(*registry, *files, launcher, alert) {}

  std::unique_ptr<Registry> registry;
  std::unique_ptr<FileSystem> files;
  view::QtLauncher launcher;
  view::QtAlert alert;
  view::DialogManager manager;
};

TrainerApp::TrainerApp(std::shared_ptr<RandomSource> random, EndFunction end)
    : end_(std::move(end)),
      form_(std::make_unique<frmBJMain>(*this, std::move(random), LocaleDecimalSeparator())),
      dialogs_(std::make_unique<Dialogs>()),
      window_(std::make_unique<view::TrainerWindow>(*form_)) {
  if (!end_) {
    end_ = [] { QCoreApplication::exit(0); };
  }
}

TrainerApp::~TrainerApp() = default;

view::TrainerWindow& TrainerApp::window() { return *window_; }
frmBJMain& TrainerApp::form() { return *form_; }

void TrainerApp::OpenOptions() { dialogs_->manager.OpenOptions(); }
void TrainerApp::OpenAbout() { dialogs_->manager.OpenAbout(); }
view::DialogManager& TrainerApp::dialogs() { return dialogs_->manager; }

void TrainerApp::EndProgram() {
  if (ending_) {
    return;
  }
  ending_ = true;
  dialogs_->manager.CloseAll();
  window_->hide();
  end_();
}

}  // namespace vorpeth::app
