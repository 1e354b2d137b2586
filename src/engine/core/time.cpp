/*
 * Keeps the clock, the screen size, the sleep setting and the quit request in file-wide variables
 * behind static accessors. BeginFrame moves the clock once per frame, and SetFixedStep switches
 * what deltaTime reports in between. Only the quit flag is atomic; the rest is plain data.
 */
#include "engine/core/time.h"

#include <atomic>

namespace engine {
namespace {

struct ClockState {
  double time = 0;
  double realtime = 0;
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  long long frameCount = 0;
  bool inFixedStep = false;
};

ClockState clock;
int screenWidth = 540;
int screenHeight = 960;
int sleepSetting = 0;
std::atomic<bool> quitRequested{false};

}  // namespace

double Time::time() { return clock.time; }
float Time::deltaTime() { return clock.inFixedStep ? fixedDeltaTime() : clock.deltaTime; }
double Time::realtimeSinceStartup() { return clock.realtime; }
float Time::unscaledDeltaTime() { return clock.unscaledDeltaTime; }
float Time::timeScale() { return clock.timeScale; }
// A negative scale becomes 0, which stops game time.
void Time::SetTimeScale(float scale) { clock.timeScale = scale < 0 ? 0 : scale; }
long long Time::frameCount() { return clock.frameCount; }

// The time scale returns to 1; screen, sleep setting and quit request are untouched.
void Time::Reset() { clock = ClockState{}; }

void Time::BeginFrame(double realSeconds) {
  clock.unscaledDeltaTime = static_cast<float>(realSeconds);
  clock.deltaTime = static_cast<float>(realSeconds * clock.timeScale);
  clock.realtime += realSeconds;
  // Summed in double, not from the rounded deltaTime. A frame of 0.02 s at scale 0.5 adds 0.01
  // here and 0.02 to realtime.
  clock.time += realSeconds * clock.timeScale;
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
