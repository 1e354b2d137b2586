/*
 * Starts, steps and ends tweens on top of the pool. Each start takes the current value as its
 * beginning and fills a pooled record; Update then walks the listed records in start order, adds
 * the frame's time, and completes, writes or holds back each one. Completion and kills both
 * release the record, so the handle stops matching at once.
 */
#include "engine/tween/tweens.h"

#include <cstdint>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/tween/tween_pool.h"
#include "engine/ui/canvas_group.h"

namespace engine {
namespace {

// The values a new tween runs through.
struct Span {
  float from, to, end, seconds;
};

Tween Launch(TweenKind kind, const GameObject& object, const void* target, Span span,
             Transform* transform, CanvasGroup* group) {
  TweenPool& pool = TweenPool::Instance();
  TweenRecord& r = pool.Acquire(kind, transform, group);
  r.object = &object;
  r.target = target;
  r.from = span.from;
  r.to = span.to;
  r.end = span.end;
  // With a duration of 0 the tween completes in the first update that steps it, since 0 >= 0 even
  // when no time has passed, and Update never divides by it.
  r.duration = span.seconds > 0 ? span.seconds : 0;  // also catches NaN
  return pool.HandleOf(r);
}

Tween Launch(TweenKind kind, Transform& t, Span span) {
  return Launch(kind, t.gameObject(), &t, span, &t, nullptr);
}

// Writes the end value, ends the tween and calls its callback. A tween whose object is
// destroyed only ends.
void Complete(TweenPool& pool, TweenRecord& r) {
  if (r.object->isDestroyed()) {
    pool.Release(r);
    return;
  }
  Finish(r);
  if (!r.onComplete) {
    pool.Release(r);
    return;
  }
  // Moved out first, because Release clears the record's callback. The release comes before the
  // call, so the callback finds this tween ended and may start new ones.
  std::function<void()> call = std::move(r.onComplete);
  pool.Release(r);  // R may move or be reused from here on
  pool.CatchUp();  // the callback sees every value as written
  call();
}

struct StepScope {
  StepScope(TweenPool& pool, float deltaTime, float unscaledDeltaTime) : pool(pool) {
    pool.BeginStep(deltaTime, unscaledDeltaTime);
  }
  // Runs on every way out of Update, a throwing callback included; otherwise the pool would stay
  // in its stepping state and later updates would return at once.
  ~StepScope() { pool.EndStep(); }
  TweenPool& pool;
};

}  // namespace

Tween Tweens::MoveX(Transform& t, float to, float seconds) {
  return Launch(TweenKind::MoveX, t, {t.position().x, to, to, seconds});
}

Tween Tweens::MoveY(Transform& t, float to, float seconds) {
  return Launch(TweenKind::MoveY, t, {t.position().y, to, to, seconds});
}

Tween Tweens::Rotate(Transform& t, float toDegrees, float seconds, RotateMode mode) {
  float from = t.rotation();
  if (mode == RotateMode::Beyond360) {
    return Launch(TweenKind::Rotate, t, {from, toDegrees, toDegrees, seconds});
  }
  // From 350 to 10 the difference is -340; normalized to 20, it makes the tween run up to 370, and
  // completion then writes the normalized target instead of 370.
  float shortest = from + NormalizeAngle(toDegrees - from);
  return Launch(TweenKind::Rotate, t, {from, shortest, NormalizeAngle(toDegrees), seconds});
}

Tween Tweens::Fade(CanvasGroup& group, float toAlpha, float seconds) {
  return Launch(TweenKind::Fade, group.gameObject(), &group,
                {group.alpha, toAlpha, toAlpha, seconds}, nullptr, &group);
}

bool Tweens::IsActive(Tween tween) { return TweenPool::Instance().Find(tween) != nullptr; }

void Tweens::Kill(Tween tween, bool complete) {
  TweenPool& pool = TweenPool::Instance();
  TweenRecord* r = pool.Find(tween);
  if (!r) return;
  if (complete) {
    Complete(pool, *r);
  } else {
    pool.Release(*r);
  }
}

void Tweens::KillTarget(const void* target) {
  // A null would otherwise match the tweens whose target was set to null.
  if (!target) return;
  TweenPool::Instance().ReleaseWhere([target](const TweenRecord& r) { return r.target == target; });
}

void Tweens::KillObject(const GameObject& object) {
  TweenPool::Instance().ReleaseWhere([&object](const TweenRecord& r) { return r.object == &object; });
}

// Steps each listed tween in start order; a held one that stays held is parked.
void Tweens::Update(float deltaTime, float unscaledDeltaTime) {
  TweenPool& pool = TweenPool::Instance();
  if (pool.stepping()) return;  // a callback cannot step the tweens again
  StepScope scope(pool, deltaTime, unscaledDeltaTime);
  const std::uint64_t step = pool.step();
  TweenPool::Entry entry;
  TweenRecord* r = nullptr;
  while (pool.Next(entry, r)) {
    if (r->object->isDestroyed()) {
      // Not kept, so EndStep drops its entry from the list.
      pool.Release(*r);
      continue;
    }
    r->steppedAt = step;
    const float elapsed = r->elapsed + (r->unscaled ? unscaledDeltaTime : deltaTime);
    // Stored before the checks below: Park compares it with the cohort's time, and CatchUp
    // computes a held value from it.
    r->elapsed = elapsed;
    if (elapsed >= r->duration) {
      Complete(pool, *r);
    } else if (!pool.Overwritten(*r)) {
      Advance(*r, elapsed / r->duration);
      pool.Keep(entry);
    } else if (!pool.Park(entry, *r)) {
      // Parking is refused once a callback has run in this step, or when the cohort's time
      // differs; the tween then stays listed with its value held back.
      pool.Keep(entry);
    }
  }
}

void Tweens::Reset() { TweenPool::Instance().ReleaseAll(); }

std::size_t Tweens::ActiveCount() { return TweenPool::Instance().LiveCount(); }

}  // namespace engine
