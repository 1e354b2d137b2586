#pragma once
#include <vector>

#include "engine/core/scene.h"

namespace engine {

// The order in which UI draws, back to front: root objects by the sorting order of their Canvas
// (0 without one), ties in creation order, each tree depth first in hierarchy order. Later objects
// are on top, so they take the pointer first. Inactive and destroyed objects are left out.
// The list is reused by the next call (main thread only), and kept until the hierarchy or a
// canvas's sorting order changes: a steady frame allocates nothing and sorts nothing.
const std::vector<GameObject*>& UiRoots(const Scene& scene);

template <class F>
void VisitInUiOrder(GameObject& object, F& visit) {
  if (!object.activeSelf() || object.isDestroyed()) return;
  visit(object);
  for (Transform* child : object.transform().children()) VisitInUiOrder(child->gameObject(), visit);
}

template <class F>
void ForEachInUiOrder(const Scene& scene, F&& visit) {
  for (GameObject* root : UiRoots(scene)) VisitInUiOrder(*root, visit);
}

}  // namespace engine
