// A press of Deal or Show Counts on the real window, timed until the event loop has painted every
// widget that the press changed: the handler, the view copying the model into the widgets, and
// the paint of the window's dirty region that the next pass of the event loop does.
//
// The counters say how many widgets, and how many of them labels, were painted per press, so
// that a run shows the painting was measured. Without a display it runs on the offscreen
// platform; without a session bus it is given an address that does not answer, so that Qt does
// not start dbus-launch.
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QtGlobal>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/trainer_app.h"
#include "trainer/frm_bj_main.h"
#include "trainer/view/trainer_window.h"

namespace {

// Counts the paint events of the widgets of one window.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget& window) : window_(window) { qApp->installEventFilter(this); }
  ~PaintCounter() override { qApp->removeEventFilter(this); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->isWidgetType()) {
      auto* widget = static_cast<QWidget*>(watched);
      if (widget->window() == &window_) {
        ++widgets;
        if (qobject_cast<QLabel*>(widget) != nullptr) ++labels;
      }
    }
    return QObject::eventFilter(watched, event);
  }

  long widgets = 0;
  long labels = 0;

 private:
  QWidget& window_;
};

// Presses the button and runs the event loop until a pass paints nothing more. False when
// nothing was painted at all.
bool PressAndPaint(QAbstractButton& button, PaintCounter& paints) {
  const long before = paints.widgets;
  button.click();
  for (int pass = 0; pass < 1000; ++pass) {
    const long painted = paints.widgets;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (paints.widgets == painted && painted > before) return true;
  }
  return false;
}

// The offscreen platform warns at every show that it cannot pass size hints on; nothing else is
// dropped.
QtMessageHandler defaultHandler = nullptr;
void DropSizeHintWarning(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (text.contains(QLatin1String("propagateSizeHints"))) return;
  defaultHandler(type, context, text);
}

void Settle() {
  for (int i = 0; i < 10; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void Report(benchmark::State& state, const PaintCounter& paints) {
  state.counters["widget_paints"] =
      benchmark::Counter(static_cast<double>(paints.widgets), benchmark::Counter::kAvgIterations);
  state.counters["label_paints"] =
      benchmark::Counter(static_cast<double>(paints.labels), benchmark::Counter::kAvgIterations);
}

void BM_DealUntilPainted(benchmark::State& state) {
  vorpeth::app::TrainerApp trainer(vorpeth::MakeClockRandom(), [] {});
  auto& window = trainer.window();
  window.show();
  Settle();
  PaintCounter paints(window);
  long untimedWidgets = 0;
  long untimedLabels = 0;
  for (auto _ : state) {
    if (trainer.form().Shoe().CardsLeft() < 16) {
      state.PauseTiming();
      const long widgets = paints.widgets;
      const long labels = paints.labels;
      PressAndPaint(*window.cmdShuffle(), paints);
      untimedWidgets += paints.widgets - widgets;
      untimedLabels += paints.labels - labels;
      state.ResumeTiming();
    }
    if (!PressAndPaint(*window.cmdDealBoard(), paints)) {
      state.SkipWithError("a Deal painted nothing");
      break;
    }
  }
  paints.widgets -= untimedWidgets;
  paints.labels -= untimedLabels;
  Report(state, paints);
}
BENCHMARK(BM_DealUntilPainted)->Unit(benchmark::kMicrosecond);

void BM_ShowCountsUntilPainted(benchmark::State& state) {
  vorpeth::app::TrainerApp trainer(vorpeth::MakeClockRandom(), [] {});
  auto& window = trainer.window();
  window.show();
  Settle();
  PaintCounter paints(window);
  PressAndPaint(*window.cmdDealBoard(), paints);
  paints.widgets = paints.labels = 0;
  for (auto _ : state) {
    // Show Counts changes what a Deal hid, so each timed press follows an untimed Deal.
    state.PauseTiming();
    const long widgets = paints.widgets;
    const long labels = paints.labels;
    if (trainer.form().Shoe().CardsLeft() < 16) PressAndPaint(*window.cmdShuffle(), paints);
    PressAndPaint(*window.cmdDealBoard(), paints);
    paints.widgets = widgets;
    paints.labels = labels;
    state.ResumeTiming();
    if (!PressAndPaint(*window.cmdShowCounts(), paints)) {
      state.SkipWithError("Show Counts painted nothing");
      break;
    }
  }
  Report(state, paints);
}
BENCHMARK(BM_ShowCountsUntilPainted)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (std::getenv("DISPLAY") == nullptr) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
  }
  const std::string nowhere =
      "unix:path=" + (std::filesystem::temp_directory_path() / "vorpeth-bench-no-bus").string();
  setenv("DBUS_SESSION_BUS_ADDRESS", nowhere.c_str(), 0);
  defaultHandler = qInstallMessageHandler(DropSizeHintWarning);
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
