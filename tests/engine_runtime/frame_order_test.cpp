/*
 * Pins the order in which Engine::Frame runs its stages. Probe callbacks, a posted job, a tween, a
 * task and the renderer all append to one global trace, which is compared as a whole list. Tests
 * clear the trace between phases, so a list holds only what the last calls caused. Scenes are
 * registered by name with SceneManager before Engine::Load builds them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/main_thread.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/render_backend.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/scene_manager.h"
#include "engine/tween/tweens.h"

using namespace engine;
using Trace = std::vector<std::string>;

namespace {

// Global so that probes can still write to it while the engine is being destroyed, after the
// test's inner scope has ended.
Trace trace;

class Probe : public Cloneable<Probe> {
 public:
  void Awake() override { trace.push_back("Awake"); }
  void OnEnable() override { trace.push_back("OnEnable"); }
  void Start() override {
    trace.push_back("Start");
    // The task runs up to its first co_await and waits there, so its first entry appears in the
    // second frame.
    StartTask(EachFrame());
  }
  void FixedUpdate() override { trace.push_back("FixedUpdate"); }
  void OnCollisionEnter2D(const Collision2D&) override { trace.push_back("Collision"); }
  void Update() override {
    trace.push_back(Input::GetMouseButtonDown(0) ? "Update+tap" : "Update");
    // A zero-length tween started in the first Update must complete in the tween stage of that
    // same frame.
    if (Time::frameCount() == 1) {
      Tweens::MoveX(transform(), 0, 0).OnComplete([] { trace.push_back("Tween"); });
    }
  }
  void LateUpdate() override { trace.push_back("LateUpdate"); }
  void OnApplicationFocus(bool focus) override { trace.push_back(focus ? "Focus" : "Blur"); }
  void OnApplicationQuit() override { trace.push_back("Quit"); }
  void OnDisable() override { trace.push_back("OnDisable"); }
  void OnDestroy() override { trace.push_back("OnDestroy"); }

 private:
  Task EachFrame() {
    for (;;) {
      co_await NextFrame{};
      trace.push_back("Task");
    }
  }
};

class TraceRenderer : public RenderBackend {
 public:
  void Render(Scene&) override { trace.push_back("Render"); }
};

// A body that rests on a static floor from the first step on.
void BuildProbeScene(Scene& scene) {
  GameObject& floor = scene.Create("floor");
  floor.AddComponent<BoxCollider2D>().size = {10, 1};
  GameObject& probe = scene.Create("probe");
  // The floor's top is at 0.5 and the probe's bottom at 0.49, so they overlap by 0.01 and the
  // first fixed step reports a collision.
  probe.transform().SetPosition({0, 0.99f, 0});
  probe.AddComponent<Rigidbody2D>();
  probe.AddComponent<BoxCollider2D>().size = {1, 1};
  probe.AddComponent<Probe>();
}

}  // namespace

TEST(FrameOrderTest, OneFrameRunsEveryStageInOrder) {
  trace.clear();
  SceneManager::Register("probe", BuildProbeScene);
  // Declared outside the block so that it outlives the engine that holds its address.
  TraceRenderer renderer;
  {
    Engine engine;
    engine.SetRenderer(&renderer);
    ASSERT_TRUE(engine.Load("probe"));
    // Loading wakes and enables the probe; Start waits for the first frame.
    EXPECT_EQ(trace, (Trace{"Awake", "OnEnable"}));
    trace.clear();

    MainThread::Post([] { trace.push_back("Queue"); });
    Input::Push({InputEvent::Kind::PointerDown, 0, {10, 10}});
    // 0.02 s makes one fixed step. Posted jobs run ahead of Start, and the tap is visible in
    // Update.
    engine.Frame(0.02);
    EXPECT_EQ(trace, (Trace{"Queue", "Start", "FixedUpdate", "Collision", "Update+tap",
                            "Tween", "LateUpdate", "Render"}));
    trace.clear();
    // 0.04 s makes two fixed steps. The collision is not entered again, the tap lasted one frame
    // only, and the task resumes between Update and LateUpdate.
    engine.Frame(0.04);
    EXPECT_EQ(trace, (Trace{"FixedUpdate", "FixedUpdate", "Update", "Task", "LateUpdate",
                            "Render"}));
    trace.clear();
    engine.Focus(false);
    engine.Shutdown();
    // The second call must add no further Quit.
    engine.Shutdown();
    EXPECT_EQ(trace, (Trace{"Blur", "Quit"}));
    trace.clear();
  }
  EXPECT_EQ(trace, (Trace{"OnDisable", "OnDestroy"})) << "the engine ends its objects";
}

TEST(FrameOrderTest, TimeScaleZeroRunsNoFixedStepsButFramesGoOn) {
  trace.clear();
  SceneManager::Register("probe", BuildProbeScene);
  Engine engine;
  ASSERT_TRUE(engine.Load("probe"));
  Time::SetTimeScale(0);
  trace.clear();
  engine.Frame(0.1);
  // The zero-length tween completes even though no scaled time passes. Render is absent because no
  // renderer was set.
  EXPECT_EQ(trace, (Trace{"Start", "Update", "Tween", "LateUpdate"})) << "no FixedUpdate";
  // Scaled time stands still while real time takes the full 0.1 s.
  EXPECT_EQ(Time::time(), 0);
  EXPECT_NEAR(Time::realtimeSinceStartup(), 0.1, 1e-9);
  Time::SetTimeScale(1);
}

TEST(FrameOrderTest, RequestedSceneLoadsAtTheEndOfTheFrame) {
  int built = 0;
  SceneManager::Register("empty", [&](Scene& s) {
    ++built;
    s.Create("marker");
  });
  Engine engine;
  ASSERT_FALSE(engine.Load("nope"));
  ASSERT_TRUE(engine.Load("empty"));
  // Only a request: the builder has not run again until the frame below ends.
  SceneManager::LoadScene("empty");
  EXPECT_EQ(built, 1);
  engine.Frame(0.02);
  EXPECT_EQ(built, 2);
  EXPECT_EQ(engine.scene().objects().size(), 1u) << "the old scene's objects ended";
}
