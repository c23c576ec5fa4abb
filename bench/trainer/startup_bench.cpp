// Start-up of the trainer to its first painted frame, beside an empty QMainWindow started the
// same way, each as a fresh process; also the peak resident memory of each.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Run {
  double seconds;
  long peakKilobytes;
};

Run StartProbe(const char* mode) {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) env.emplace_back(*e);
  if (std::getenv("DISPLAY") == nullptr && std::getenv("QT_QPA_PLATFORM") == nullptr) {
    env.emplace_back("QT_QPA_PLATFORM=offscreen");
  }
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string path = VORPETH_STARTUP_PROBE;
  std::string arg = mode;
  char* argv[] = {path.data(), arg.data(), nullptr};

  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv, envp.data()) != 0) {
    throw std::runtime_error("cannot start " + path);
  }
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw std::runtime_error(path + " failed");
  }
  const auto end = std::chrono::steady_clock::now();
  return {std::chrono::duration<double>(end - start).count(), usage.ru_maxrss};
}

void Startup(benchmark::State& state, const char* mode) {
  long peak = 0;
  for (auto _ : state) {
    const Run run = StartProbe(mode);
    state.SetIterationTime(run.seconds);
    peak = std::max(peak, run.peakKilobytes);
  }
  state.counters["peak_rss_MB"] = static_cast<double>(peak) / 1024.0;
}

void BM_StartupEmptyWindow(benchmark::State& state) { Startup(state, "empty"); }
void BM_StartupTrainer(benchmark::State& state) { Startup(state, "trainer"); }

// Alternating registration keeps the two side by side under the same machine load.
BENCHMARK(BM_StartupEmptyWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_StartupTrainer)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace

BENCHMARK_MAIN();
