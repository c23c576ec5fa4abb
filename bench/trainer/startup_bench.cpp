// Start-up of the trainer to its first painted frame, each as a fresh process, beside a plain
// window with the same widgets, texts and fonts and no logic (the honest limit for this window)
// and an empty QMainWindow; also the peak resident memory of each at that frame.
//
// Without a display the probes run on the offscreen platform. Without a session bus, Qt under a
// bare X server starts dbus-launch in every process; the probes are given a bus address that
// does not answer instead, so that no side pays for that.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Run {
  double seconds;
  long peakKilobytes;
};

std::vector<std::string> ProbeEnvironment() {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) env.emplace_back(*e);
  if (std::getenv("DISPLAY") == nullptr && std::getenv("QT_QPA_PLATFORM") == nullptr) {
    env.emplace_back("QT_QPA_PLATFORM=offscreen");
  }
  if (std::getenv("DBUS_SESSION_BUS_ADDRESS") == nullptr) {
    const auto nowhere = std::filesystem::temp_directory_path() / "vorpeth-bench-no-bus";
    env.emplace_back("DBUS_SESSION_BUS_ADDRESS=unix:path=" + nowhere.string());
  }
  return env;
}

Run StartProbe(const char* mode) {
  static std::vector<std::string> env = ProbeEnvironment();
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string path = VORPETH_STARTUP_PROBE;
  std::string arg = mode;
  char* argv[] = {path.data(), arg.data(), nullptr};

  int pipeFds[2];
  if (pipe(pipeFds) != 0) throw std::runtime_error("pipe failed");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  // Qt's warnings (no XDG_RUNTIME_DIR, the offscreen platform's limits) would bury the results;
  // run the probe by hand to see them.
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(pipeFds[1]);
  if (spawned != 0) {
    close(pipeFds[0]);
    throw std::runtime_error("cannot start " + path);
  }

  // The probe's one line: the steady clock at its first frame and its peak memory until then.
  // The steady clock is the system's monotonic clock, the same in every process.
  FILE* out = fdopen(pipeFds[0], "r");
  long long frameNs = 0;
  long peakKilobytes = 0;
  const bool read = std::fscanf(out, "%lld %ld", &frameNs, &peakKilobytes) == 2;
  std::fclose(out);
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || !read) {
    throw std::runtime_error(path + " " + mode + " failed; run it by hand to see why");
  }
  const auto frame = std::chrono::steady_clock::time_point(std::chrono::nanoseconds(frameNs));
  return {std::chrono::duration<double>(frame - start).count(), peakKilobytes};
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
void BM_StartupPlainWindow(benchmark::State& state) { Startup(state, "plain"); }
void BM_StartupTrainer(benchmark::State& state) { Startup(state, "trainer"); }

// --benchmark_repetitions=N --benchmark_enable_random_interleaving=true mixes the runs of the
// three, so that machine load falls on all of them alike.
BENCHMARK(BM_StartupEmptyWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_StartupPlainWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_StartupTrainer)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace

BENCHMARK_MAIN();
