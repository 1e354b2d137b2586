#pragma once
#include <cstdint>
#include <string>

#include "engine/core/scene.h"

namespace engine {

class RenderBackend;

// Runs frames of the loaded scene in the engine's fixed order:
// main-thread queue, input, fixed steps (FixedUpdate, physics, contacts), Update, frame tasks,
// tweens, LateUpdate, render; then destroyed objects end and a requested scene loads.
class Engine {
 public:
  Engine();
  Engine(const Engine&) = delete;
  ~Engine();

  static Engine& Current();
  Scene& scene() { return scene_; }

  // Loads a registered scene now; false for an unknown name.
  bool Load(const std::string& sceneName);
  void Frame(double realSeconds);
  void SetRenderer(RenderBackend* renderer) { renderer_ = renderer; }
  // Game seconds waiting for the next fixed step; a replay sets it back to where a game began.
  double fixedAccumulator() const { return fixedAccumulator_; }
  void SetFixedAccumulator(double seconds) { fixedAccumulator_ = seconds; }

  // Application notifications to every component.
  void Focus(bool hasFocus);
  void Pause(bool paused);
  // The application ends: OnApplicationQuit everywhere, then the preferences are saved; false
  // when they could not be (the store has said why). Later calls change nothing.
  bool Shutdown();

 private:
  void RouteInput();
  void FixedSteps();
  void EndFrame();

  Scene scene_;
  RenderBackend* renderer_ = nullptr;
  double fixedAccumulator_ = 0;
  bool shutDown_ = false;
  bool saved_ = false;
};

}  // namespace engine
