/*
 * Draws the run's ads through the renderer's overlay and closes a covering video when its close
 * button is pressed. Both callbacks ask RunAds for the SDK each time, so outside a run nothing is
 * drawn and no new press is taken. A closing press leaves its pointer in closingPointer_, which
 * ties the later moves and release to it.
 */
#include "app/desktop/window_ads.h"

#include <cmath>

#include "app/runner/run_ads.h"
#include "engine/core/time.h"
#include "engine/input/input_filters.h"
#include "engine/render/sdl/sdl_renderer.h"
#include "mediation/sdl/ad_overlay_painter.h"
#include "mediation/sdl/video_frame.h"

WindowAds::WindowAds(engine::SdlRenderer& renderer)
    : renderer_(renderer),
      filter_(engine::InputFilters::Add([this](const auto& e) { return TakeClose(e); })) {
  renderer_.SetOverlay([this](const engine::DrawContext& context) { Draw(context); });
}

// Both callbacks capture this object, so they must be gone before its members are.
WindowAds::~WindowAds() {
  renderer_.SetOverlay(nullptr);
  engine::InputFilters::Remove(filter_);
}

void WindowAds::Draw(const engine::DrawContext& context) {
  mediation::LocalSdk* sdk = RunAds::Current();
  if (!sdk) return;
  const int width = engine::Screen::width(), height = engine::Screen::height();
  sdk->ReadOverlay(overlay_);
  mediation::DrawAdOverlay(context, overlay_, width, height);
}

bool WindowAds::TakeClose(const engine::InputEvent& event) {
  using Kind = engine::InputEvent::Kind;
  if (event.kind != Kind::PointerDown) {
    // The moves and the release of the pointer that closed a video are the ad's too.
    if (closingPointer_ < 0 || event.pointer != closingPointer_) return false;
    if (event.kind == Kind::PointerUp) closingPointer_ = -1;
    // Key events can carry pointer 0 too, so a matching number is not enough: other kinds pass on.
    return event.kind == Kind::PointerUp || event.kind == Kind::PointerMove;
  }
  mediation::LocalSdk* sdk = RunAds::Current();
  if (!sdk || !sdk->CoversScreen()) return false;
  const mediation::VideoFrame frame =
      mediation::VideoFrameOf(engine::Screen::width(), engine::Screen::height());
  // Floor, not a plain cast, which would turn -0.5 into pixel 0 instead of -1.
  const int x = static_cast<int>(std::floor(event.position.x));
  const int y = static_cast<int>(std::floor(event.position.y));
  if (!mediation::Inside(frame.close, x, y)) return false;  // the ads' input filter takes it
  sdk->CloseShowing();
  closingPointer_ = event.pointer;
  return true;
}
