// The game's start beside a bare SDL2 program, both under one Xvfb: wall time from launch to
// the first presented frame (told by a preloaded probe, see desktop_present_probe.cpp) and the
// peak resident memory of the process, which quits right after that frame. Goals: start within
// 1.5x the bare program, peak memory within 1.25x.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "desktop/xvfb_server.h"

extern char** environ;

namespace {

struct Run {
  double seconds = 0;
  long peakKb = 0;
  bool ok = false;
};

struct Summary {
  double bestSeconds = 1e9;
  long peakKb = 0;
};

Summary bare, game;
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

void Measure(benchmark::State& state, const std::vector<std::string>& args, Summary& summary) {
  for (auto _ : state) {
    Run run = RunOnce(args);
    if (!run.ok) {
      state.SkipWithError(("failed: " + args[0]).c_str());
      return;
    }
    state.SetIterationTime(run.seconds);
    summary.bestSeconds = std::min(summary.bestSeconds, run.seconds);
    summary.peakKb = std::max(summary.peakKb, run.peakKb);
  }
  state.counters["peak_MB"] = summary.peakKb / 1024.0;
  state.counters["best_ms"] = summary.bestSeconds * 1000;
}

void BM_BareSdlFirstFrame(benchmark::State& state) {
  Measure(state, {HB_BIN_DIR "/bare_sdl"}, bare);
}

void BM_GameFirstFrame(benchmark::State& state) {
  Measure(state,
          {HB_BIN_DIR "/hoverbirds", "--script", (scratch / "quit.txt").string(), "--prefs",
           (scratch / "prefs.json").string(), "--log", (scratch / "game.log").string()},
          game);
}

BENCHMARK(BM_BareSdlFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_GameFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  XvfbServer xvfb;
  if (!xvfb.StartAsDisplay("bench_desktop_startup")) return 1;
  scratch = std::filesystem::temp_directory_path() / ("hb-startup-" + std::to_string(getpid()));
  std::filesystem::create_directories(scratch);
  std::ofstream(scratch / "quit.txt") << "0 quit\n";
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (bare.peakKb > 0 && game.peakKb > 0) {
    std::printf("start (best of runs): game %.0f ms, bare %.0f ms, ratio %.2f (goal <= 1.5)\n",
                game.bestSeconds * 1000, bare.bestSeconds * 1000, game.bestSeconds / bare.bestSeconds);
    std::printf("peak memory: game %.1f MB, bare %.1f MB, ratio %.2f (goal <= 1.25)\n",
                game.peakKb / 1024.0, bare.peakKb / 1024.0,
                static_cast<double>(game.peakKb) / bare.peakKb);
  }
  std::filesystem::remove_all(scratch);
  return 0;
}
