// Frame times of the main scene in a real window under Xvfb, four birds on autopilot: the CPU
// time of the game's thread for a whole frame (input, the engine's frame, drawing, presenting)
// and its wall time, as p50 and p99 over the frames, and the CPU of the whole process a frame.
// Then, in frames apart from the timed ones, the heap allocations a frame: ours (the goal is
// none), SDL's and the graphics driver's on the game thread, and other threads', which are
// reported but not held against us. Goals: p99 game-thread CPU within 2 ms on the software
// renderer (SDL's own), 1 ms on the accelerated one (the default). One run per renderer.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "alloc_origin.h"
#include "app/desktop/desktop_window.h"
#include "desktop/xvfb_server.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/platform/launch_config.h"
#include "engine/prefs/prefs_store.h"
#include "engine/runtime/engine.h"
#include "game/game_mananger.h"
#include "goal_line.h"
#include "scenes/register_scenes.h"

namespace {

constexpr int kWarmFrames = 120;
constexpr int kBirds = 4;
constexpr int kCountedFrames = 600;  // 10 s: the score changes several times
constexpr double kFrame = 1.0 / 60;
struct Result {
  const char* renderer;
  double cpuP99 = 0;
};

double GoalP99Milliseconds(const std::string& renderer) { return renderer == "software" ? 2 : 1; }
std::vector<Result> results;
std::filesystem::path scratch;  // this run's own folder, removed at its end

double CpuMs(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double Percentile(std::vector<double> v, double p) {
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<std::size_t>(p * v.size()))];
}

void BM_MainSceneFrame(benchmark::State& state, const char* renderer) {
  setenv("HOVERBIRDS_RENDERER", renderer, 1);
  engine::LaunchConfig::Current() = {true, false, true};  // store build, autopilot on
  engine::Random::Seed(7);
  // A store of its own for each renderer: none is left from an earlier run or the other renderer.
  engine::Prefs::Open((scratch / (std::string(renderer) + "-prefs.json")).string());
  DesktopWindow window([] { return kBirds; });
  RunOptions options;
  std::string problem;
  if (!window.Open(options, problem)) {
    state.SkipWithError(problem.c_str());
    return;
  }
  engine::Engine engine;
  engine.SetRenderer(&window.renderer());
  engine.Load("Main");
  auto frame = [&] {
    window.Pump();
    engine.Frame(kFrame);
    window.Present();
  };
  frame();
  GameMananger::instance->ChangePlayerCount(kBirds);
  GameMananger::instance->PlayBtnClick();
  for (int i = 0; i < kWarmFrames; ++i) frame();
  std::vector<double> cpu, wall;
  double process0 = CpuMs(CLOCK_PROCESS_CPUTIME_ID);
  for (auto _ : state) {
    double c0 = CpuMs(CLOCK_THREAD_CPUTIME_ID);
    auto w0 = std::chrono::steady_clock::now();
    frame();
    cpu.push_back(CpuMs(CLOCK_THREAD_CPUTIME_ID) - c0);
    wall.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - w0).count());
    state.SetIterationTime(wall.back() / 1000);
  }
  state.counters["cpu_p50_ms"] = Percentile(cpu, 0.5);
  state.counters["cpu_p99_ms"] = Percentile(cpu, 0.99);
  state.counters["wall_p50_ms"] = Percentile(wall, 0.5);
  state.counters["wall_p99_ms"] = Percentile(wall, 0.99);
  // Every thread of the process, the renderer's own included (OpenGL in software has many).
  state.counters["process_cpu_ms_per_frame"] = (CpuMs(CLOCK_PROCESS_CPUTIME_ID) - process0) / cpu.size();
  alloc_origin::Start();
  for (int i = 0; i < kCountedFrames; ++i) frame();
  const alloc_origin::Counts counts = alloc_origin::Stop();
  state.counters["our_allocs_per_frame"] = static_cast<double>(counts.ours) / kCountedFrames;
  state.counters["sdl_allocs_per_frame"] = static_cast<double>(counts.sdl) / kCountedFrames;
  state.counters["driver_allocs_per_frame"] = static_cast<double>(counts.driver) / kCountedFrames;
  state.counters["other_thread_allocs_per_frame"] =
      static_cast<double>(counts.otherThreads) / kCountedFrames;
  if (counts.ours > 0) alloc_origin::PrintOurSites(10);
  state.counters["birds_alive"] = GameMananger::instance->LiveCount();
  results.push_back({renderer, Percentile(cpu, 0.99)});
  engine.Shutdown();
  engine.SetRenderer(nullptr);
}

// Software first: SDL's video does not come up again in a process after an OpenGL window closed.
BENCHMARK_CAPTURE(BM_MainSceneFrame, software, "software")
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1800);
BENCHMARK_CAPTURE(BM_MainSceneFrame, accelerated, "accelerated")
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1800);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  XvfbServer xvfb;
  if (!xvfb.StartAsDisplay("bench_desktop_frame")) return 1;
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  RegisterScenes();
  scratch = std::filesystem::temp_directory_path() / ("hb-bench-frame-" + std::to_string(getpid()));
  std::filesystem::create_directories(scratch);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove_all(scratch);
  for (const Result& r : results) {
    PrintGoalLine((std::string("frame p99 game-thread CPU ms, ") + r.renderer).c_str(), r.cpuP99,
                  GoalP99Milliseconds(r.renderer), true);
  }
  return 0;
}
