// One frame of a scene with 100 active objects, each with a behaviour, a physics body and a
// running tween; reports heap allocations per steady-state frame (the goal is zero), and how
// much of the frame Box2D's own step takes (the rest is the engine's).
#include <benchmark/benchmark.h>
#include <box2d/b2_world.h>

#include <ctime>

#include "alloc_counter.h"
#include "engine/core/random.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/scene_manager.h"
#include "engine/tween/tweens.h"
#include "goal_line.h"

using namespace engine;

namespace {

constexpr int kObjects = 100;
constexpr double kGoalMicroseconds = 123.0 / 2;  // twice as fast as the first measure of it
double microsecondsPerFrame = 0;                 // of the last run

double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}
constexpr float kBox = 6;

// Drifts inside a box, bouncing off its walls, and tilts with its vertical speed every frame.
class Drifter : public Cloneable<Drifter> {
 public:
  void Awake() override { body_ = gameObject().GetComponent<Rigidbody2D>(); }
  void FixedUpdate() override {
    Vector3 p = transform().position();
    Vector2 v = body_->velocity();
    if ((p.x > kBox && v.x > 0) || (p.x < -kBox && v.x < 0)) v.x = -v.x;
    if ((p.y > kBox && v.y > 0) || (p.y < -kBox && v.y < 0)) v.y = -v.y;
    body_->SetVelocity(v);
  }
  void Update() override { Tweens::Rotate(transform(), body_->velocity().y * 10, 0.3f); }
  void OnCollisionEnter2D(const Collision2D&) override { ++contacts; }

  static inline long long contacts = 0;

 private:
  Rigidbody2D* body_ = nullptr;
};

// Adds up Box2D's timing of its last step, once a step: the library's share of the frames.
class StepClock : public Cloneable<StepClock> {
 public:
  void FixedUpdate() override { milliseconds += PhysicsWorld::World().GetProfile().step; }

  static inline double milliseconds = 0;
};

void BuildDrifters(Scene& scene) {
  scene.Create("step clock").AddComponent<StepClock>();
  Physics2D::SetGravity({0, 0});
  for (int i = 0; i < kObjects; ++i) {
    GameObject& o = scene.Create("drifter" + std::to_string(i));
    o.transform().SetPosition({Random::Range(-kBox, kBox), Random::Range(-kBox, kBox), 0});
    Rigidbody2D& body = o.AddComponent<Rigidbody2D>();
    body.SetVelocity({Random::Range(-2.0f, 2.0f), Random::Range(-2.0f, 2.0f)});
    o.AddComponent<BoxCollider2D>().size = {0.5f, 0.5f};
    o.AddComponent<Drifter>();
  }
}

void BM_EngineFrame(benchmark::State& state) {
  Random::Seed(7);
  SceneManager::Register("drifters", BuildDrifters);
  Engine engine;
  engine.Load("drifters");
  for (int i = 0; i < 600; ++i) engine.Frame(1.0 / 60);  // warm the pools
  std::size_t before = alloc_counter::Count();
  StepClock::milliseconds = 0;
  const double started = ThreadSeconds();
  long long frames = 0;
  for (auto _ : state) {
    engine.Frame(1.0 / 60);
    ++frames;
  }
  microsecondsPerFrame = (ThreadSeconds() - started) * 1e6 / static_cast<double>(frames);
  double allocs = static_cast<double>(alloc_counter::Count() - before);
  state.counters["allocs_per_frame"] = allocs / static_cast<double>(frames);
  state.counters["box2d_step_us"] = StepClock::milliseconds * 1e3 / static_cast<double>(frames);
  state.counters["tweens"] = static_cast<double>(Tweens::ActiveCount());
  state.counters["contacts"] = static_cast<double>(Drifter::contacts);
  state.counters["fps"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  PrintGoalLine("engine frame us", microsecondsPerFrame, kGoalMicroseconds, true);
  return 0;
}
