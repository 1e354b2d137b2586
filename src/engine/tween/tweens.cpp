#include "engine/tween/tweens.h"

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
  std::function<void()> call = std::move(r.onComplete);
  pool.Release(r);  // R may move or be reused from here on
  if (!call) return;
  pool.CatchUp();  // the callback sees every value as written
  call();
}

template <class Match>
void KillWhere(Match match) {
  TweenPool& pool = TweenPool::Instance();
  for (std::size_t i = 0; i < pool.EntryCount(); ++i) {
    TweenRecord* r = pool.Find(pool.EntryAt(i));
    if (r && match(*r)) pool.Release(*r);
  }
}

// Steps the tween R; false once it has ended.
bool Step(TweenPool& pool, TweenRecord& r, float deltaTime, float unscaledDeltaTime) {
  if (r.object->isDestroyed()) {
    pool.Release(r);
    return false;
  }
  r.steppedAt = pool.step();
  r.elapsed += r.unscaled ? unscaledDeltaTime : deltaTime;
  if (r.elapsed >= r.duration) {
    Complete(pool, r);
    return false;
  }
  if (!pool.Overwritten(r)) Advance(r, r.elapsed / r.duration);
  return true;
}

struct StepScope {
  explicit StepScope(TweenPool& pool) : pool(pool), walked(pool.EntryCount()) { pool.BeginStep(); }
  ~StepScope() { pool.EndStep(walked); }
  TweenPool& pool;
  const std::size_t walked;  // later starts wait for the next update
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
  if (!target) return;
  KillWhere([target](const TweenRecord& r) { return r.target == target; });
}

void Tweens::KillObject(const GameObject& object) {
  KillWhere([&object](const TweenRecord& r) { return r.object == &object; });
}

void Tweens::Update(float deltaTime, float unscaledDeltaTime) {
  TweenPool& pool = TweenPool::Instance();
  if (pool.stepping()) return;  // a callback cannot step the tweens again
  StepScope scope(pool);
  for (std::size_t i = 0; i < scope.walked; ++i) {
    const TweenPool::Entry entry = pool.EntryAt(i);
    TweenRecord* r = pool.Listed(entry);
    if (r && Step(pool, *r, deltaTime, unscaledDeltaTime)) pool.Keep(entry);
  }
}

void Tweens::Reset() { TweenPool::Instance().ReleaseAll(); }

std::size_t Tweens::ActiveCount() { return TweenPool::Instance().LiveCount(); }

}  // namespace engine
