// Frames of the headless main scene with four birds on the autopilot: frames a second, and heap
// allocations per steady-state frame (the goal is zero: the tilt starts a tween per bird per
// frame, so the tween pool must serve it).
#include <benchmark/benchmark.h>

#include <ctime>
#include <filesystem>
#include <string>

#include "alloc_counter.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/platform/launch_config.h"
#include "engine/prefs/prefs_store.h"
#include "engine/runtime/engine.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/bird_fly.h"
#include "game/game_mananger.h"
#include "goal_line.h"
#include "scenes/main_scene.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kWarmFrames = 600;       // the pillar pool and every buffer at working size
constexpr int kMeasuredFrames = 6000;  // 100 s of play, well within what the autopilot survives
constexpr double kGoalFramesPerSecond = 100000;

double framesPerSecond = 0;  // of the last run

void PressPlay(Engine& engine) {
  GameObject* button = engine.scene().Find("PlayButton");
  const Vector2 at = button->GetComponent<UiRect>()->ScreenRect().center();
  Input::Push({InputEvent::Kind::PointerDown, 0, at});
  engine.Frame(kFrame);
  Input::Push({InputEvent::Kind::PointerUp, 0, at});
  engine.Frame(kFrame);
}

double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

int BirdsAlive(const GameMananger& gm) {
  int alive = 0;
  for (int i = 0; i < gm.playerCount; ++i)
    alive += gm.birds[static_cast<std::size_t>(i)]->isDie ? 0 : 1;
  return alive;
}

void BM_MainSceneFourBirds(benchmark::State& state) {
  const std::filesystem::path prefs =
      std::filesystem::temp_directory_path() / "hoverbirds-bench-main-scene.json";
  std::filesystem::remove(prefs);
  Prefs::Open(prefs.string());
  Prefs::SetInt("model", 4);
  LaunchConfig::Current() = {.isTapTap = true, .debug = false, .autopilot = true};
  Screen::SetSize(540, 960);
  Random::Seed(3);
  RegisterMainScene();
  Engine engine;
  engine.Load("Main");
  engine.Frame(kFrame);
  PressPlay(engine);
  for (int i = 0; i < kWarmFrames; ++i) engine.Frame(kFrame);

  const std::size_t before = alloc_counter::Count();
  const double started = ThreadSeconds();
  long long frames = 0;
  for (auto _ : state) {
    engine.Frame(kFrame);
    ++frames;
  }
  const double allocs = static_cast<double>(alloc_counter::Count() - before);
  const GameMananger& gm = *GameMananger::instance;
  state.counters["allocs_per_frame"] = allocs / static_cast<double>(frames);
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
  framesPerSecond = static_cast<double>(frames) / (ThreadSeconds() - started);
  state.counters["birds_alive"] = BirdsAlive(gm);
  state.counters["score"] = std::stoi(gm.scoreText->text);
  state.counters["tweens"] = static_cast<double>(Tweens::ActiveCount());
  std::filesystem::remove(prefs);
}
BENCHMARK(BM_MainSceneFourBirds)->Unit(benchmark::kMicrosecond)->Iterations(kMeasuredFrames);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  PrintGoalLine("main scene frames/s", framesPerSecond, kGoalFramesPerSecond, false);
  return 0;
}
