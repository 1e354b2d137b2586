/*
 * Steps the object left, setting z to 0, and tests the new x, so landing exactly on kEndX counts.
 */
#include "game/object_move.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"

void ObjectMove::FixedUpdate() {
  engine::Vector3 p = transform().position();
  transform().SetPosition({p.x - kStep, p.y, 0});
  if (p.x - kStep <= kEndX) gameObject().scene().Destroy(gameObject());
}
