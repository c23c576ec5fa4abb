#include <QApplication>

#include <QStringList>
#include <cstdio>

#include "app/appearance_settings.h"
#include "app/trainer_app.h"
#include "trainer/view/trainer_window.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  vorpeth::app::SetUpApplication();
  QStringList arguments = QApplication::arguments();
  arguments.removeFirst();
  for (const QString& unknown : vorpeth::app::LoadAppearance(arguments)) {
    std::fprintf(stderr, "vorpeth: ignoring the argument %s\n", qPrintable(unknown));
  }
  vorpeth::app::TrainerApp trainer;
  trainer.window().show();
  return QApplication::exec();
}
