#include <QApplication>

#include "app/trainer_app.h"
#include "trainer/view/trainer_window.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  vorpeth::app::SetUpApplication();
  vorpeth::app::TrainerApp trainer;
  trainer.window().show();
  return QApplication::exec();
}
