// Starts either the trainer or an empty main window of the same size the way the program
// starts, and quits as soon as the first frame has been painted. The start-up benchmark runs it
// as a child process and times it from spawn to exit.
#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QTimer>
#include <cstring>
#include <memory>

#include "app/trainer_app.h"
#include "trainer/view/trainer_window.h"

namespace {

class FirstPaint : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool seen_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  const bool trainer = argc > 1 && std::strcmp(argv[1], "trainer") == 0;
  QApplication application(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  if (trainer) {
    vorpeth::app::SetUpApplication();  // as the program itself starts
  }
  FirstPaint firstPaint;
  std::unique_ptr<vorpeth::app::TrainerApp> app;
  std::unique_ptr<QMainWindow> empty;
  QWidget* window = nullptr;
  if (trainer) {
    app = std::make_unique<vorpeth::app::TrainerApp>();
    window = &app->window();
  } else {
    empty = std::make_unique<QMainWindow>();
    empty->setCentralWidget(new QWidget);
    empty->resize(880, 460);
    window = empty.get();
  }
  window->installEventFilter(&firstPaint);
  window->show();
  return QApplication::exec();
}
