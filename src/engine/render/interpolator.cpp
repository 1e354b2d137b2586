/*
 * Keeps one list of the enabled interpolators, records their positions around a physics step and
 * blends the two for drawing. PrepareDraw must come before DrawnPosition, which only reads the
 * stored result.
 */
#include "engine/render/interpolator.h"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace engine {
namespace {

std::vector<Interpolator*>& Live() {
  static auto& live = *new std::vector<Interpolator*>;  // never ends: components may end at exit
  return live;
}

}  // namespace

Interpolator::~Interpolator() { std::erase(Live(), this); }

void Interpolator::OnEnable() {
  auto& live = Live();
  if (std::find(live.begin(), live.end(), this) == live.end()) live.push_back(this);
  // Positions recorded before a disable are stale, so nothing is blended until the next AfterStep.
  stepped_ = false;
  drawn_ = transform().position();
}

void Interpolator::OnDisable() { std::erase(Live(), this); }

void Interpolator::BeforeStep() {
  for (Interpolator* i : Live()) i->before_ = i->transform().position();
}

void Interpolator::AfterStep() {
  for (Interpolator* i : Live()) {
    i->after_ = i->transform().position();
    i->stepped_ = true;
  }
}

void Interpolator::PrepareDraw(float fraction) {
  const float f = std::clamp(fraction, 0.0f, 1.0f);
  for (Interpolator* i : Live()) i->Draw(f);
}

void Interpolator::Draw(float fraction) {
  const Vector3 now = transform().position();
  if (!stepped_ || now != after_) {
    drawn_ = now;  // moved since the last step: shown where it is
    return;
  }
  // With x going from 2 to 4, a fraction of 0.25 draws 2.5.
  drawn_ = before_ + (after_ - before_) * fraction;
}

Vector3 DrawnPosition(const Transform& t) {
  for (const Transform* a = &t; a; a = a->parent()) {
    const auto* interpolator = a->gameObject().GetComponent<Interpolator>();
    if (interpolator && interpolator->enabled()) {
      // World positions already include the motion of outer ancestors, so the nearest suffices: a
      // child at 5 under an ancestor at 4 drawn at 2.5 appears at 3.5.
      return t.position() + (interpolator->drawnPosition() - a->position());
    }
  }
  return t.position();
}

}  // namespace engine
