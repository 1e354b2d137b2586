/*
 * Walks from an object up its parents to the root and combines the enabled groups met on the way;
 * nothing is cached, so a changed group counts at the next call.
 */
#include "engine/ui/canvas_group.h"

#include <algorithm>

#include "engine/core/game_object.h"

namespace engine {

float EffectiveAlpha(const GameObject& object) {
  float alpha = 1;
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    const CanvasGroup* group = t->gameObject().GetComponent<CanvasGroup>();
    // Two nested groups at 0.5 give 0.25.
    if (group && group->enabled()) alpha *= std::clamp(group->alpha, 0.0f, 1.0f);
  }
  return alpha;
}

bool BlocksRaycasts(const GameObject& object) {
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    const CanvasGroup* group = t->gameObject().GetComponent<CanvasGroup>();
    if (group && group->enabled() && !group->blocksRaycasts) return false;
  }
  return true;
}

}  // namespace engine
