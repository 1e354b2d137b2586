#pragma once
#include <functional>
#include <optional>

namespace engine {

// The game clock. Game time runs with the time scale; real time does not.
class Time {
 public:
  static double time();                 // game seconds since the engine started
  static float deltaTime();             // game seconds of this frame (the fixed step inside one)
  static double gameStep();             // game seconds this frame added to time(), unrounded
  static double realtimeSinceStartup(); // real seconds since the engine started
  static float unscaledDeltaTime();     // real seconds of this frame
  static float timeScale();
  static void SetTimeScale(float scale);
  static constexpr float fixedDeltaTime() { return 0.02f; }
  static long long frameCount();

  // Replays: while set, each frame takes its game step from STEPS (real time x scale when it
  // gives none). Main thread; an empty function ends it.
  static void SetGameSteps(std::function<std::optional<double>()> steps);

  // Frame loop side.
  static void Reset();
  static void BeginFrame(double realSeconds);
  static void SetFixedStep(bool inFixedStep);
};

// Screen size in pixels and the sleep setting; the backend reports the size.
class Screen {
 public:
  static int width();
  static int height();
  static void SetSize(int width, int height);
  static constexpr int kNeverSleep = -1;
  static int sleepTimeout();
  static void SetSleepTimeout(int value);
};

// Application-wide requests the frame loop answers.
class Application {
 public:
  static void Quit();  // ends the run after the current frame
  static bool IsQuitRequested();
  static void ResetQuit();
};

}  // namespace engine
