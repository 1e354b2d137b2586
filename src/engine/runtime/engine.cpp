/*
 * Steps the loaded scene one frame at a time and sets up the static services it relies on, which
 * are reset around an engine's life because it does not own them. The clock advances first, since
 * the later stages read it. A scene requested through SceneManager replaces the current one only
 * after the frame is drawn and destroyed objects are flushed.
 */
#include "engine/runtime/engine.h"

#include "engine/audio/audio_listener.h"
#include "engine/core/log.h"
#include "engine/core/main_thread.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/physics2d.h"
#include "engine/prefs/prefs_store.h"
#include "engine/render/interpolator.h"
#include "engine/render/render_backend.h"
#include "engine/runtime/frame_start_hooks.h"
#include "engine/runtime/pointer_router.h"
#include "engine/runtime/scene_manager.h"
#include "engine/tween/tweens.h"

namespace engine {
namespace {

Engine* current = nullptr;
constexpr int kMaxFixedStepsPerFrame = 10;

}  // namespace

Engine::Engine() {
  current = this;
  Time::Reset();
  Application::ResetQuit();
  Input::Reset();
  AudioListener::SetVolume(1);
  AudioListener::SetPause(false);
  Tweens::Reset();
  Physics2D::Reset();
  PointerRouter::Reset();
  SceneManager::ClearPending();
  MainThread::Bind();
  // Ends an object's tweens together with the object, so that they do not go on working on
  // something that is gone.
  scene_.SetObjectEndHook([](GameObject& object) { Tweens::KillObject(object); });
}

Engine::~Engine() {
  // The scene goes first: ending its objects calls the hook above, which still needs the tweens.
  scene_.Clear();
  TaskScheduler::Clear();
  Tweens::Reset();
  Physics2D::Reset();
  // An engine constructed later has already taken this place and keeps it.
  if (current == this) current = nullptr;
}

// Valid only while the engine constructed last is alive; the pointer is null otherwise.
Engine& Engine::Current() { return *current; }

bool Engine::Load(const std::string& sceneName) {
  const SceneManager::Builder* builder = SceneManager::Find(sceneName);
  // Checked before the build begins, so an unknown name leaves the current scene as it was.
  if (!builder) return false;
  scene_.BeginBuild(sceneName);
  (*builder)(scene_);
  scene_.EndBuild();
  return true;
}

void Engine::Frame(double realSeconds) {
  Time::BeginFrame(realSeconds);
  FrameStartHooks::Run(Time::realtimeSinceStartup());
  MainThread::Drain();
  RouteInput();
  FixedSteps();
  scene_.RunPendingStarts();
  scene_.ForEachLiveComponent(Component::kUpdate, [](Component& c) { c.Update(); });
  TaskScheduler::Step();
  Tweens::Update(Time::deltaTime(), Time::unscaledDeltaTime());
  scene_.ForEachLiveComponent(Component::kLateUpdate, [](Component& c) { c.LateUpdate(); });
  // The share of a step still waiting: 0.005 s left over with a step of 0.02 s gives 0.25.
  Interpolator::PrepareDraw(static_cast<float>(fixedAccumulator_ / Time::fixedDeltaTime()));
  if (renderer_) renderer_->Render(scene_);
  EndFrame();
}

void Engine::RouteInput() {
  for (const InputEvent& event : Input::BeginFrame()) {
    if (PointerRouter::Route(event, scene_)) Input::TakePress(event);
  }
}

void Engine::FixedSteps() {
  fixedAccumulator_ += Time::deltaTime();
  int steps = 0;
  const float step = Time::fixedDeltaTime();
  // The small tolerance lets a sum that rounding left just short of a step still run it in this
  // frame.
  while (fixedAccumulator_ + 1e-7 >= step && steps < kMaxFixedStepsPerFrame) {
    fixedAccumulator_ -= step;
    ++steps;
    Time::SetFixedStep(true);
    scene_.RunPendingStarts();
    Interpolator::BeforeStep();
    scene_.ForEachLiveComponent(Component::kFixedUpdate, [](Component& c) { c.FixedUpdate(); });
    Physics2D::Step(step);
    Interpolator::AfterStep();  // before the contact calls, whose moves are no step's motion
    Physics2D::DispatchContacts();
    Time::SetFixedStep(false);
  }
  // With a step of 0.02 s, a frame of 0.5 s runs ten steps (0.2 s) and the other 0.3 s are
  // discarded, so slow frames do not pile up more and more work.
  if (steps == kMaxFixedStepsPerFrame) fixedAccumulator_ = 0;  // too slow: drop the backlog
}

void Engine::EndFrame() {
  scene_.FlushDestroyed();
  std::string next;
  // The request is cleared before loading, so an unknown name is reported once, and a request made
  // while the scene is being built waits for the next frame's end.
  if (SceneManager::TakePending(next) && !Load(next)) {
    Log::Error("no scene named " + next);
  }
}

void Engine::Focus(bool hasFocus) {
  scene_.ForEachEnabledComponent([&](Component& c) { c.OnApplicationFocus(hasFocus); });
}

void Engine::Pause(bool paused) {
  scene_.ForEachEnabledComponent([&](Component& c) { c.OnApplicationPause(paused); });
}

bool Engine::Shutdown() {
  if (shutDown_) return saved_;
  // Set before the calls, so a component that asks for a shutdown while quitting returns at once
  // instead of starting over. Saving comes last to include preferences written in
  // OnApplicationQuit.
  shutDown_ = true;
  scene_.ForEachEnabledComponent([](Component& c) { c.OnApplicationQuit(); });
  saved_ = Prefs::Save();
  return saved_;
}

}  // namespace engine
