/*
 * Turns a tween's progress into a write to what it drives. Advance blends from and to by the eased
 * progress, Finish takes end as it is, and both go through Drive, which picks the property by
 * kind.
 */
#include "engine/tween/tween_record.h"

#include "engine/core/transform.h"
#include "engine/ui/canvas_group.h"

namespace engine {
namespace {

void Drive(TweenRecord& r, float value) {
  switch (r.kind) {
    case TweenKind::MoveX: {
      // Reads the position back and replaces one axis, so that a MoveX and a MoveY tween can run
      // on the same transform.
      Vector3 p = r.transform->position();
      p.x = value;
      r.transform->SetPosition(p);
      break;
    }
    case TweenKind::MoveY: {
      Vector3 p = r.transform->position();
      p.y = value;
      r.transform->SetPosition(p);
      break;
    }
    case TweenKind::Rotate:
      r.transform->SetRotation(value);
      break;
    case TweenKind::Fade:
      r.group->alpha = value;
      break;
  }
}

}  // namespace

void Advance(TweenRecord& r, float t) { Drive(r, r.from + (r.to - r.from) * Eased(r.ease, t)); }

void Finish(TweenRecord& r) { Drive(r, r.end); }

}  // namespace engine
