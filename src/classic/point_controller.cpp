#include "classic/point_controller.h"

#include "engine/core/game_object.h"
#include "game/zhu_zi_script.h"

// An idle piece waits off screen to be reused: its taken point comes back before it re-enters.
void PointController::FixedUpdate() {
  for (ZhuZiScript* piece : zhuZiList) {
    if (piece->canMove || piece->gameObject().isDestroyed()) continue;
    for (engine::Transform* child : piece->transform().children()) {
      if (!child->gameObject().activeSelf()) child->gameObject().SetActive(true);
    }
  }
}
