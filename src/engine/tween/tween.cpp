/*
 * Setters that look up the handle's running record in the pool, write one field and return the
 * same handle, so calls chain.
 */
#include "engine/tween/tween.h"

#include "engine/tween/tween_pool.h"

namespace engine {

Tween Tween::SetEase(Ease ease) const {
  if (TweenRecord* r = TweenPool::Instance().Find(*this)) r->ease = ease;
  return *this;
}

Tween Tween::OnComplete(std::function<void()> call) const {
  if (TweenRecord* r = TweenPool::Instance().Find(*this)) r->onComplete = std::move(call);
  return *this;
}

Tween Tween::SetTarget(const void* target) const {
  if (TweenRecord* r = TweenPool::Instance().Find(*this)) r->target = target;
  return *this;
}

Tween Tween::SetUpdateUnscaled(bool unscaled) const {
  TweenPool& pool = TweenPool::Instance();
  if (TweenRecord* r = pool.Find(*this)) {
    // A parked tween is timed by its cohort, so the pool must unpark it before the new clock
    // counts.
    pool.ClockChanged(*r);
    r->unscaled = unscaled;
  }
  return *this;
}

}  // namespace engine
