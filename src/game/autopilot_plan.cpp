// The autopilot's flap decision: a short look ahead through the pillar gaps with the bird's own
// physics (the engine's step, gravity, and a flap that replaces the velocity).
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/core/time.h"
#include "game/autopilot.h"

namespace {

using Corridor = Autopilot::Corridor;
using Corridors = std::vector<Corridor>;
using Flight = Autopilot::Flight;

constexpr float kStep = engine::Time::fixedDeltaTime();
constexpr int kHorizon = 80;         // steps looked ahead (1.6 s)
constexpr float kRefractory = 1.0f;  // speed lost after a flap before the next one
constexpr float kCruiseY = 0.25f;    // the height kept while no pillar is in sight
constexpr float kComfort = 0.5f;     // where in its window a bird likes to flap
constexpr float kLeans[] = {0.1f, 0.35f, 0.6f, 0.85f};

float Rise(const Flight& f) { return f.flapSpeed * f.flapSpeed / (-2 * f.gravity); }

// The height at which a bird flaps inside corridor C: LEAN of the way up the window of flap
// heights from which the whole rise fits in the gap.
float FlapHeight(const Corridor& c, float rise, float lean) {
  const float top = c.hi - rise;
  return top <= c.lo ? c.lo : c.lo + lean * (top - c.lo);
}

// The corridor that the bird reaches next (or is in) at time T; nothing past the last one.
const Corridor* CurrentAt(const Corridors& corridors, float t) {
  for (const Corridor& c : corridors) {
    if (c.exit > t) return &c;
  }
  return nullptr;
}

// The look ahead of one bird. What each step of it depends on apart from the bird's own height
// and speed (the corridor ahead, the heights allowed after the step) is worked out once, and so
// is the free fall that every variant starts with until its first flap.
class LookAhead {
 public:
  // CORRIDORS come in order of entry.
  LookAhead(const Flight& f, const Corridors& corridors) : f_(f) {
    const float rise = Rise(f);
    FollowCorridors(f, corridors, rise);
    Bound(corridors);
    if (!corridors.empty()) {
      aheadTop_ = corridors.front().hi - rise;
      aheadLo_ = corridors.front().lo;
      for (float lean : kLeans) highestLeanAt_ = std::max(highestLeanAt_, LeanAt(lean));
    }
    FallFreely();
  }

  // Steps survived when the bird flaps at step FORCED (if not negative), flaps at no other step
  // before FREEFROM, and afterwards flaps whenever it sinks below its flap height: LEAN for the
  // corridor ahead now, the middle for later ones. LEANCOUNTED is false when a flight that leans
  // more would have flown the same way (it never came where only that one would flap).
  int Survive(int forced, int freeFrom, float lean, bool& leanMatters) const {
    leanMatters = false;
    const int first = std::min({forced < 0 ? kHorizon : forced, freeFrom, kHorizon});
    if (fallLasts_ < first || first == kHorizon) return std::min(fallLasts_, first);
    const float leanAt = LeanAt(lean);
    const float slowEnough = f_.flapSpeed - kRefractory;
    auto [y, v] = fall_[static_cast<std::size_t>(first)];
    for (int n = first; n < kHorizon; ++n) {
      const Step& s = steps_[static_cast<std::size_t>(n)];
      bool flap = n == forced;
      if (!flap && n >= freeFrom && v <= slowEnough) {
        flap = y <= (s.inAhead ? leanAt : s.flapAt);
        if (!flap && s.inAhead && y <= highestLeanAt_) leanMatters = true;
      }
      if (flap) v = f_.flapSpeed;
      v += f_.gravity * kStep;
      y += v * kStep;
      if (y < s.low || y > s.high) return n;
    }
    return kHorizon;
  }

  // The most steps survived over the leans; a lean that would fly as the one before is skipped.
  int Best(int forced, int freeFrom) const {
    int best = 0;
    for (float lean : kLeans) {
      bool leanMatters = false;
      best = std::max(best, Survive(forced, freeFrom, lean, leanMatters));
      if (best == kHorizon || !leanMatters) break;
    }
    return best;
  }

  // Best with no flap forced. A flight that flaps at step FREEFROM under no lean flies the same
  // as one free to flap from the next step on.
  int Waiting(int freeFrom) {
    if (freeFrom >= kHorizon || fallLasts_ < freeFrom) return Best(-1, freeFrom);
    int& known = waiting_[static_cast<std::size_t>(freeFrom)];
    if (known < 0) known = MayFlapAt(freeFrom) ? Best(-1, freeFrom) : Waiting(freeFrom + 1);
    return known;
  }

 private:
  // The flap height in the corridor ahead with LEAN.
  float LeanAt(float lean) const {
    return aheadTop_ <= aheadLo_ ? aheadLo_ : aheadLo_ + lean * (aheadTop_ - aheadLo_);
  }

  struct Step {
    // The corridor ahead now is the current one: its flap height is the lean's.
    bool inAhead = false;
    float flapAt = 0;         // the flap height otherwise
    float low = 0, high = 0;  // the heights allowed after the step
  };
  struct State {
    float y, v;
  };

  // The seconds from now at each step, and after it.
  struct Times {
    std::array<float, kHorizon> at, after;
    Times() {
      for (int n = 0; n < kHorizon; ++n) {
        at[static_cast<std::size_t>(n)] = static_cast<float>(n) * kStep;
        after[static_cast<std::size_t>(n)] = at[static_cast<std::size_t>(n)] + kStep;
      }
    }
  };
  static const Times& times() {
    static const Times t;
    return t;
  }

  // The current corridor of each step (the first one not left yet) and its flap height; no
  // height allowed but above the floor, so far.
  void FollowCorridors(const Flight& f, const Corridors& corridors, float rise) {
    const auto& at = times().at;
    float floor = -std::numeric_limits<float>::infinity();
    if (f.floor > floor) floor = f.floor;
    const float sky = std::numeric_limits<float>::infinity();
    std::size_t n = 0;
    for (const Corridor& c : corridors) {
      const float flapAt = FlapHeight(c, rise, kComfort);
      const bool ahead = &c == &corridors.front();
      for (; n < kHorizon && c.exit > at[n]; ++n) steps_[n] = {ahead, flapAt, floor, sky};
    }
    for (; n < kHorizon; ++n) steps_[n] = {false, kCruiseY - rise / 2, floor, sky};
  }

  // The heights allowed after each step: inside every corridor the bird is in then as well. A
  // corridor holds over the steps from its entry to its exit.
  void Bound(const Corridors& corridors) {
    const auto& after = times().after;
    std::size_t entered = 0;
    for (const Corridor& c : corridors) {
      while (entered < kHorizon && !(after[entered] >= c.enter)) ++entered;
      for (std::size_t n = entered; n < kHorizon && after[n] <= c.exit; ++n) {
        if (c.lo > steps_[n].low) steps_[n].low = c.lo;
        if (c.hi < steps_[n].high) steps_[n].high = c.hi;
      }
    }
  }

  void FallFreely() {
    float y = f_.y, v = f_.v;
    for (int n = 0; n < kHorizon; ++n) {
      const Step& s = steps_[static_cast<std::size_t>(n)];
      fall_[static_cast<std::size_t>(n)] = {y, v};
      v += f_.gravity * kStep;
      y += v * kStep;
      if (y < s.low || y > s.high) {
        fallLasts_ = n;
        return;
      }
    }
  }

  // Whether the free fall, let flap at step N, flaps there under some lean.
  bool MayFlapAt(int n) const {
    const Step& s = steps_[static_cast<std::size_t>(n)];
    const State& at = fall_[static_cast<std::size_t>(n)];
    if (!(at.v <= f_.flapSpeed - kRefractory)) return false;
    if (!s.inAhead) return at.y <= s.flapAt;
    for (float lean : kLeans) {
      if (at.y <= LeanAt(lean)) return true;
    }
    return false;
  }

  const Flight& f_;
  std::array<Step, kHorizon> steps_;
  std::array<State, kHorizon> fall_{};  // before each step of the free fall
  int fallLasts_ = kHorizon;            // steps the free fall survives
  float aheadTop_ = 0, aheadLo_ = 0;    // the corridor ahead's window of flap heights
  float highestLeanAt_ = -std::numeric_limits<float>::infinity();  // of any lean there
  std::array<int, kHorizon> waiting_ = Unknown();  // Waiting's answers, -1 until known

  static std::array<int, kHorizon> Unknown() {
    std::array<int, kHorizon> all;
    all.fill(-1);
    return all;
  }
};

// The physics steps that pass before a tap made after FRAMES more frames takes effect: the
// frames run between FLOOR and CEIL of that time in steps before reading it.
int StepsBefore(int frames, float frameSeconds, bool late) {
  const float steps = static_cast<float>(frames) * frameSeconds / kStep;
  return static_cast<int>(late ? std::ceil(steps - 1e-4f) : std::floor(steps + 1e-4f));
}

// With no need to flap, a bird flaps when it would sink below the middle of its window in the
// corridor where the flap would carry it (where it is at the top of the rise).
bool Comfortable(const Flight& f, const Corridors& corridors, float delay) {
  if (f.v > f.flapSpeed - kRefractory) return false;
  const float rise = Rise(f);
  const Corridor* c = CurrentAt(corridors, delay + f.flapSpeed / -f.gravity);
  const float at = c ? FlapHeight(*c, rise, kComfort) : kCruiseY - rise / 2;
  const float y = f.y + f.v * delay + 0.5f * f.gravity * delay * delay;
  return y <= at;
}

}  // namespace

Autopilot::Need Autopilot::Assess(const Flight& flight, const std::vector<Corridor>& corridors,
                                  float frameSeconds, int maxWait) {
  LookAhead ahead(flight, corridors);
  const int early = StepsBefore(1, frameSeconds, false);
  const int late = StepsBefore(1, frameSeconds, true);
  Need need{maxWait + 1, false, false, false};
  int waiting = kHorizon;
  // Waiting K frames: the earliest flap comes late, and never before a tap now would.
  for (int k = 1; k <= maxWait + 1; ++k) {
    waiting = ahead.Waiting(std::max(StepsBefore(k + 1, frameSeconds, true), late + 1));
    if (waiting < kHorizon) {
      need.framesLeft = k - 1;
      break;
    }
  }
  // A flap now counts only when the bird cannot wait, or when it would flap to keep near the
  // middle of its gap; then it flaps early or late. How long the worse flight lasts matters only
  // when the bird cannot wait at all; otherwise only whether both last the whole look ahead.
  const bool mayWait = need.framesLeft > maxWait;
  const bool nearMiddle = mayWait && Comfortable(flight, corridors, 2 * frameSeconds);
  if (!mayWait || nearMiddle) {
    int flapping = ahead.Best(early, early + 1);
    if (late != early && (flapping == kHorizon || need.framesLeft == 0)) {
      flapping = std::min(flapping, ahead.Best(late, late + 1));
    }
    need.flapSafe = flapping == kHorizon;
    need.mustFlap = need.framesLeft == 0 && flapping > waiting;
  }
  need.comfortable = need.flapSafe && nearMiddle;
  return need;
}
