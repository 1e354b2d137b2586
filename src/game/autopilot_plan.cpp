// The autopilot's flap decision: a short look ahead through the pillar gaps with the bird's own
// physics (the engine's step, gravity, and a flap that replaces the velocity).
#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "game/autopilot.h"

namespace {

using Corridors = std::vector<Autopilot::Corridor>;

constexpr float kStep = engine::Time::fixedDeltaTime();
constexpr int kHorizon = 80;         // steps looked ahead (1.6 s)
constexpr float kRefractory = 1.0f;  // speed lost after a flap before the next one
constexpr float kCruiseY = 0.25f;    // the height kept while no pillar is in sight
constexpr float kComfort = 0.5f;     // where in its window a bird likes to flap
constexpr float kLeans[] = {0.1f, 0.35f, 0.6f, 0.85f};

float Rise(const Autopilot::Flight& f) { return f.flapSpeed * f.flapSpeed / (-2 * f.gravity); }

// The height at which a bird flaps inside corridor C: LEAN of the way up the window of flap
// heights from which the whole rise fits in the gap.
float FlapHeight(const Autopilot::Corridor& c, float rise, float lean) {
  const float top = c.hi - rise;
  return top <= c.lo ? c.lo : c.lo + lean * (top - c.lo);
}

// The corridor that the bird reaches next (or is in) at time T; nothing past the last one.
const Autopilot::Corridor* CurrentAt(const Corridors& corridors, float t) {
  for (const Autopilot::Corridor& c : corridors) {
    if (c.exit > t) return &c;
  }
  return nullptr;
}

bool Inside(const Autopilot::Flight& f, const Corridors& corridors, float y, float t) {
  if (y < f.floor) return false;
  for (const Autopilot::Corridor& c : corridors) {
    if (t >= c.enter && t <= c.exit && (y < c.lo || y > c.hi)) return false;
  }
  return true;
}

// Steps survived when the bird flaps at step FORCED (if not negative), flaps at no other step
// before FREEFROM, and afterwards flaps whenever it sinks below its flap height: LEAN for the
// corridor ahead now, the middle for later ones.
int Survive(const Autopilot::Flight& f, const Corridors& corridors, int forced, int freeFrom,
            float lean) {
  const float rise = Rise(f);
  const Autopilot::Corridor* first = corridors.empty() ? nullptr : &corridors.front();
  float y = f.y, v = f.v;
  for (int n = 0; n < kHorizon; ++n) {
    const float t = static_cast<float>(n) * kStep;
    bool flap = n == forced;
    if (!flap && n >= freeFrom && v <= f.flapSpeed - kRefractory) {
      const Autopilot::Corridor* c = CurrentAt(corridors, t);
      const float at = c ? FlapHeight(*c, rise, c == first ? lean : kComfort) : kCruiseY - rise / 2;
      flap = y <= at;
    }
    if (flap) v = f.flapSpeed;
    v += f.gravity * kStep;
    y += v * kStep;
    if (!Inside(f, corridors, y, t + kStep)) return n;
  }
  return kHorizon;
}

int Best(const Autopilot::Flight& f, const Corridors& corridors, int forced, int freeFrom) {
  int best = 0;
  for (float lean : kLeans) {
    best = std::max(best, Survive(f, corridors, forced, freeFrom, lean));
    if (best == kHorizon) break;
  }
  return best;
}

// The physics steps that pass before a tap made after FRAMES more frames takes effect: the
// frames run between FLOOR and CEIL of that time in steps before reading it.
int StepsBefore(int frames, float frameSeconds, bool late) {
  const float steps = static_cast<float>(frames) * frameSeconds / kStep;
  return static_cast<int>(late ? std::ceil(steps - 1e-4f) : std::floor(steps + 1e-4f));
}

// With no need to flap, a bird flaps when it would sink below the middle of its window in the
// corridor where the flap would carry it (where it is at the top of the rise).
bool Comfortable(const Autopilot::Flight& f, const Corridors& corridors, float delay) {
  if (f.v > f.flapSpeed - kRefractory) return false;
  const float rise = Rise(f);
  const Autopilot::Corridor* c = CurrentAt(corridors, delay + f.flapSpeed / -f.gravity);
  const float at = c ? FlapHeight(*c, rise, kComfort) : kCruiseY - rise / 2;
  const float y = f.y + f.v * delay + 0.5f * f.gravity * delay * delay;
  return y <= at;
}

}  // namespace

Autopilot::Need Autopilot::Assess(const Flight& flight, const std::vector<Corridor>& corridors,
                                  float frameSeconds, int maxWait) {
  const int early = StepsBefore(1, frameSeconds, false);
  const int late = StepsBefore(1, frameSeconds, true);
  const int flapping =
      std::min(Best(flight, corridors, early, early + 1), Best(flight, corridors, late, late + 1));
  Need need{maxWait + 1, flapping == kHorizon, false, false};
  int waiting = kHorizon;
  // Waiting K frames: the earliest flap comes late, and never before a tap now would.
  for (int k = 1; k <= maxWait + 1; ++k) {
    waiting =
        Best(flight, corridors, -1, std::max(StepsBefore(k + 1, frameSeconds, true), late + 1));
    if (waiting < kHorizon) {
      need.framesLeft = k - 1;
      break;
    }
  }
  need.mustFlap = need.framesLeft == 0 && flapping > waiting;
  need.comfortable = need.flapSafe && need.framesLeft > maxWait &&
                     Comfortable(flight, corridors, 2 * frameSeconds);
  return need;
}
