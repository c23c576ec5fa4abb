// A Deal pressed on the real window, followed by the window's repaint.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <cstdlib>

#include "app/trainer_app.h"
#include "trainer/frm_bj_main.h"
#include "trainer/view/trainer_window.h"

namespace {

void BM_DealAndRepaint(benchmark::State& state) {
  vorpeth::app::TrainerApp trainer(vorpeth::MakeClockRandom(), [] {});
  auto& window = trainer.window();
  window.show();
  QApplication::processEvents();
  for (auto _ : state) {
    if (trainer.form().Shoe().CardsLeft() < 16) {
      state.PauseTiming();
      window.cmdShuffle()->click();
      window.repaint();
      state.ResumeTiming();
    }
    window.cmdDealBoard()->click();
    window.repaint();
  }
}
BENCHMARK(BM_DealAndRepaint)->Unit(benchmark::kMicrosecond);

void BM_ShowCountsAndRepaint(benchmark::State& state) {
  vorpeth::app::TrainerApp trainer(vorpeth::MakeClockRandom(), [] {});
  auto& window = trainer.window();
  window.show();
  window.cmdDealBoard()->click();
  QApplication::processEvents();
  for (auto _ : state) {
    window.cmdShowCounts()->click();
    window.repaint();
  }
}
BENCHMARK(BM_ShowCountsAndRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (std::getenv("DISPLAY") == nullptr) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
  }
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
