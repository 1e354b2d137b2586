// The game's start beside a bare SDL2 program, both under one Xvfb: wall time from launch to
// the first presented frame (told by a preloaded probe, see desktop_present_probe.cpp) and the
// peak resident memory of the process, which quits right after that frame. The two run by turns
// (bare, game, bare, game ...), so that a change in the machine's load reaches both alike, and
// the figures are the medians of the ratios of each pair. Each launch waits a moment first: right
// after a program quits, the X server and the kernel are still clearing up after it, and a start
// then is slower by 10-20 ms here (more after the bare program than after the game), which in
// strict turns fell on the game. Goals: start within 1.2x the bare program, peak memory within
// 1.25x.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "desktop/xvfb_server.h"
#include "goal_line.h"

extern char** environ;

namespace {

struct Run {
  double seconds = 0;
  long peakKb = 0;
  bool ok = false;
};

constexpr int kPairs = 20;
constexpr double kStartGoal = 1.2;
constexpr double kMemoryGoal = 1.25;
constexpr useconds_t kSettleMicroseconds = 100000;  // 50 ms was enough on this machine

std::vector<std::string> bareArgs, gameArgs;
std::vector<double> startRatios, memoryRatios;
std::filesystem::path scratch;

double MonotonicSeconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) + now.tv_nsec / 1e9;
}

// The probe's line: the moment of the first present, in seconds; 0 when there is none.
double ReadPresent(int fd) {
  char line[32] = {};
  ssize_t n = read(fd, line, sizeof line - 1);
  return n > 0 ? std::atoll(line) / 1e9 : 0;
}

Run RunOnce(const std::vector<std::string>& args) {
  int probe[2];
  if (pipe(probe) != 0) return {};
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  usleep(kSettleMicroseconds);
  setenv("HB_PRESENT_PROBE_FD", std::to_string(probe[1]).c_str(), 1);
  setenv("LD_PRELOAD", HB_PRESENT_PROBE, 1);
  double start = MonotonicSeconds();
  pid_t pid = -1;
  int failed = posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ);
  unsetenv("LD_PRELOAD");
  close(probe[1]);
  if (failed) {
    close(probe[0]);
    return {};
  }
  double presented = ReadPresent(probe[0]);
  close(probe[0]);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  bool ok = presented > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return {presented - start, usage.ru_maxrss, ok};
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// One iteration: the bare program, then the game. The time of the iteration is the game's.
void BM_StartPairs(benchmark::State& state) {
  for (auto _ : state) {
    const Run bare = RunOnce(bareArgs);
    const Run game = RunOnce(gameArgs);
    if (!bare.ok || !game.ok) {
      state.SkipWithError(bare.ok ? "the game failed to start" : "the bare program failed");
      return;
    }
    state.SetIterationTime(game.seconds);
    startRatios.push_back(game.seconds / bare.seconds);
    memoryRatios.push_back(static_cast<double>(game.peakKb) / static_cast<double>(bare.peakKb));
    state.counters["bare_ms"] = bare.seconds * 1000;
    state.counters["bare_peak_MB"] = static_cast<double>(bare.peakKb) / 1024;
    state.counters["game_peak_MB"] = static_cast<double>(game.peakKb) / 1024;
  }
  state.counters["start_ratio_median"] = Median(startRatios);
  state.counters["memory_ratio_median"] = Median(memoryRatios);
}

BENCHMARK(BM_StartPairs)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(kPairs);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  XvfbServer xvfb;
  if (!xvfb.StartAsDisplay("bench_desktop_startup")) return 1;
  scratch = std::filesystem::temp_directory_path() / ("hb-startup-" + std::to_string(getpid()));
  std::filesystem::create_directories(scratch);
  std::ofstream(scratch / "quit.txt") << "0 quit\n";
  bareArgs = {HB_BIN_DIR "/bare_sdl"};
  gameArgs = {
      HB_BIN_DIR "/hoverbirds",          "--script", (scratch / "quit.txt").string(), "--prefs",
      (scratch / "prefs.json").string(), "--log",    (scratch / "game.log").string()};
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (!startRatios.empty()) {
    PrintGoalLine("peak memory, game / bare (median of pairs)", Median(memoryRatios), kMemoryGoal,
                  true);
    PrintGoalLine("start to first frame, game / bare (median of pairs)", Median(startRatios),
                  kStartGoal, true);
  }
  std::filesystem::remove_all(scratch);
  return 0;
}
