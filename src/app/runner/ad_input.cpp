/*
 * Decides for each input event whether the ads keep it from the game, remembering per pointer
 * where its press went.
 */
#include "app/runner/ad_input.h"

#include <cmath>

#include "engine/input/input_filters.h"
#include "mediation/local_sdk.h"

AdInput::AdInput(mediation::LocalSdk& sdk)
    : sdk_(sdk), filter_(engine::InputFilters::Add([this](const auto& e) { return Take(e); })) {}

AdInput::~AdInput() { engine::InputFilters::Remove(filter_); }

bool AdInput::Take(const engine::InputEvent& event) {
  using Kind = engine::InputEvent::Kind;
  const bool pointer = event.kind == Kind::PointerDown || event.kind == Kind::PointerUp ||
                       event.kind == Kind::PointerMove;
  const bool tracked = pointer && event.pointer >= 0 && event.pointer < kPointers;
  bool taken = sdk_.CoversScreen();
  if (event.kind == Kind::PointerDown) {
    // Floor, not a plain cast: -0.5 must become pixel -1, not 0.
    int x = static_cast<int>(std::floor(event.position.x));
    int y = static_cast<int>(std::floor(event.position.y));
    // Press stands first so that it is called even under a covering video.
    taken = sdk_.Press(x, y) || taken;
    if (tracked) pressedOnAd_[event.pointer] = taken;
    return taken;
  }
  if (!tracked || !pressedOnAd_[event.pointer]) return taken;
  if (event.kind == Kind::PointerUp) pressedOnAd_[event.pointer] = false;
  // Moves and the release follow their press, even if the ad has gone since.
  return true;
}
