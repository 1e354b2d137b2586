/*
 * Keeps the game and real clocks, the screen and sleep settings and the quit request in file-level
 * variables behind static accessors. BeginFrame moves both clocks once per frame, and the times
 * read afterwards hold until its next call, except that SetFixedStep switches deltaTime to the
 * fixed step. The quit flag is atomic, so another thread can raise it, and it stays up until
 * ResetQuit.
 */
#include "engine/core/time.h"

#include <atomic>

namespace engine {
namespace {

struct ClockState {
  double time = 0;
  double realtime = 0;
  double gameStep = 0;
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  long long frameCount = 0;
  bool inFixedStep = false;
};

ClockState clock;
std::function<std::optional<double>()> gameSteps;
int screenWidth = 540;
int screenHeight = 960;
int sleepSetting = 0;
std::atomic<bool> quitRequested{false};

}  // namespace

double Time::time() { return clock.time; }
float Time::deltaTime() { return clock.inFixedStep ? fixedDeltaTime() : clock.deltaTime; }
double Time::gameStep() { return clock.gameStep; }
double Time::realtimeSinceStartup() { return clock.realtime; }
float Time::unscaledDeltaTime() { return clock.unscaledDeltaTime; }
float Time::timeScale() { return clock.timeScale; }
// A negative scale counts as 0, so scaled time stands still rather than running backwards.
void Time::SetTimeScale(float scale) { clock.timeScale = scale < 0 ? 0 : scale; }
long long Time::frameCount() { return clock.frameCount; }

void Time::SetGameSteps(std::function<std::optional<double>()> steps) {
  gameSteps = std::move(steps);
}

// Also puts the time scale back to 1 and ends a replay; screen, sleep setting and quit request
// stay.
void Time::Reset() {
  clock = ClockState{};
  gameSteps = nullptr;
}

void Time::BeginFrame(double realSeconds) {
  std::optional<double> replayed;
  if (gameSteps) replayed = gameSteps();
  // A replayed step is taken without the time scale: at scale 0.5 a real 0.016 s gives 0.008, but
  // a replayed 0.016 stays 0.016.
  clock.gameStep = replayed ? *replayed : realSeconds * clock.timeScale;
  clock.unscaledDeltaTime = static_cast<float>(realSeconds);
  clock.deltaTime = static_cast<float>(clock.gameStep);
  clock.realtime += realSeconds;
  clock.time += clock.gameStep;
  ++clock.frameCount;
}

void Time::SetFixedStep(bool inFixedStep) { clock.inFixedStep = inFixedStep; }

int Screen::width() { return screenWidth; }
int Screen::height() { return screenHeight; }
void Screen::SetSize(int width, int height) {
  screenWidth = width;
  screenHeight = height;
}
int Screen::sleepTimeout() { return sleepSetting; }
void Screen::SetSleepTimeout(int value) { sleepSetting = value; }

void Application::Quit() { quitRequested = true; }
bool Application::IsQuitRequested() { return quitRequested; }
void Application::ResetQuit() { quitRequested = false; }

}  // namespace engine
