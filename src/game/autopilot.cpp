/*
 * Plays the game through the same input queue as a player, pushing at most one tap a frame.
 * LateUpdate first releases the last tap, then starts the round if needed, reads the moving gaps
 * and taps the strip of the bird that ChooseBird picks. The gaps are read once a frame and shared
 * by the birds, but corridors_ is rebuilt by BuildFlight for one bird at a time, so Assess must
 * run before the next bird's flight is built.
 */
#include "game/autopilot.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/platform/launch_config.h"
#include "game/bird_fly.h"
#include "game/game_mananger.h"
#include "game/game_pause.h"
#include "game/zhu_zi_controller.h"
#include "game/zhu_zi_script.h"

namespace {

constexpr float kMargin = 0.1f;      // kept from every edge the bird must not touch
constexpr float kTapHeight = 0.35f;  // of the screen, from the top: clear of every button
constexpr std::size_t kExpectedPairs = 16;

using Kind = engine::InputEvent::Kind;

// The gap of one moving pair, from the colliders on its root.
bool GapOf(const ZhuZiScript& pair, Autopilot::Gap& gap) {
  const float middle = pair.transform().position().y;
  // Starts inverted so that the first box sets each bound; a side without boxes stays practically
  // unlimited.
  gap = {1e9f, -1e9f, -1e9f, 1e9f};
  bool any = false;
  for (const engine::BoxCollider2D* box : pair.boxes()) {
    const engine::Bounds b = box->bounds();
    gap.minX = std::min(gap.minX, b.min().x);
    gap.maxX = std::max(gap.maxX, b.max().x);
    // A box centred below the root belongs to the lower side, whose highest top is the gap's
    // floor.
    if (b.center.y < middle) {
      gap.bottom = std::max(gap.bottom, b.max().y);
    } else {
      gap.top = std::min(gap.top, b.min().y);
    }
    any = true;
  }
  return any;
}

// The middle of the bird's strip, at a height clear of every button.
engine::Vector2 TapPoint(const GameMananger& gm, int bird) {
  const engine::Rect strip = gm.StripRect(bird);
  return {strip.center().x, strip.y + strip.height * kTapHeight};
}

}  // namespace

void Autopilot::Start() {
  gaps_.reserve(kExpectedPairs);
  corridors_.reserve(kExpectedPairs);
  engine::GameObject* ground = gameObject().scene().Find("Ground");
  auto* collider = ground ? ground->GetComponentInChildren<engine::Collider2D>() : nullptr;
  if (collider) groundTop_ = collider->bounds().max().y;
}

void Autopilot::LateUpdate() {
  // Done before the early returns, so that a pause or the round's end cannot leave the pointer
  // held down.
  if (held_) {
    engine::Input::Push({Kind::PointerUp, 0, heldAt_});
    held_ = false;
  }
  GameMananger* gm = GameMananger::instance;
  if (!engine::LaunchConfig::Current().autopilot || !gm || !gm->isGameReady) return;
  if (GamePause::IsPaused()) return;  // the player goes on
  if (!gm->isGameStart) {
    Tap(TapPoint(*gm, 0));
    return;
  }
  ReadGaps(*gm);
  const int chosen = ChooseBird(*gm);
  if (chosen >= 0) Tap(TapPoint(*gm, chosen));
}

// One tap a frame serves every bird: the one that can wait the fewest frames goes first, and a
// bird under no pressure may flap to stay near the middle of its gap.
int Autopilot::ChooseBird(const GameMananger& gm) {
  const float dt = std::max(engine::Time::deltaTime(), 1e-4f);
  const int count = std::min(gm.playerCount, static_cast<int>(gm.birds.size()));
  int alive = 0;
  for (int i = 0; i < count; ++i) alive += gm.birds[static_cast<std::size_t>(i)]->isDie ? 0 : 1;
  // With three birds alive, one may have to wait two frames while the others are served, so a need
  // up to 2 frames away is already pressing; soonest starts at 3, beyond them all.
  const int maxWait = std::max(0, alive - 1);
  int chosen = -1, soonest = maxWait + 1, comfortable = -1;
  for (int i = 0; i < count; ++i) {
    const BirdFly& bird = *gm.birds[static_cast<std::size_t>(i)];
    Flight flight;
    if (bird.isDie || !BuildFlight(bird, flight)) continue;
    const Need need = Assess(flight, corridors_, dt, maxWait);
    const bool pressing = need.framesLeft <= maxWait && (need.flapSafe || need.mustFlap);
    // Strictly less, so the lower index wins a tie.
    if (pressing && need.framesLeft < soonest) {
      chosen = i;
      soonest = need.framesLeft;
    }
    if (need.comfortable && comfortable < 0) comfortable = i;
  }
  return chosen >= 0 ? chosen : comfortable;
}

void Autopilot::ReadGaps(const GameMananger& gm) {
  gaps_.clear();
  pillarSpeed_ = 0;
  if (!gm.zhuZiController) return;
  for (const ZhuZiScript* pair : gm.zhuZiController->zhuZiList) {
    Gap gap;
    if (!pair->canMove || !GapOf(*pair, gap)) continue;
    gaps_.push_back(gap);
    // Divided by the fixed step to get units per second: 0.05 at a step of 0.02 s is 2.5. The last
    // pair read sets it for all.
    pillarSpeed_ = pair->speed / engine::Time::fixedDeltaTime();
  }
}

bool Autopilot::BuildFlight(const BirdFly& bird, Flight& flight) {
  const auto* box = bird.gameObject().GetComponent<engine::BoxCollider2D>();
  if (!box || !bird.rb2d) return false;
  const engine::Bounds b = box->bounds();
  // Half the bird's height plus the margin is taken off both edges of a gap, so the bird can be
  // treated as a point: with half = 0.3, a gap from -1 to 1 becomes -0.7 to 0.7.
  const float half = b.extents().y + kMargin;
  const float minX = b.min().x - kMargin, maxX = b.max().x + kMargin;
  flight = {b.center.y, bird.rb2d->velocity().y,
            engine::Physics2D::gravity().y * bird.rb2d->gravityScale, bird.velocity.y,
            groundTop_ + half};
  corridors_.clear();
  for (const Gap& gap : gaps_) {
    if (pillarSpeed_ <= 0) break;
    // Seconds until the pair's right edge has passed the bird's left edge; negative means it is
    // already behind. The enter time may be negative while the bird is inside the pair.
    const float exit = (gap.maxX - minX) / pillarSpeed_;
    if (exit < 0) continue;
    corridors_.push_back(
        {(gap.minX - maxX) / pillarSpeed_, exit, gap.bottom + half, gap.top - half});
  }
  std::sort(corridors_.begin(), corridors_.end(),
            [](const Corridor& a, const Corridor& c) { return a.enter < c.enter; });
  // Without a downward pull the flight is refused, and ChooseBird skips the bird.
  return flight.gravity < 0;
}

void Autopilot::Tap(engine::Vector2 at) {
  engine::Input::Push({Kind::PointerDown, 0, at});
  // The matching release goes out at the same point in the next LateUpdate.
  held_ = true;
  heldAt_ = at;
}
