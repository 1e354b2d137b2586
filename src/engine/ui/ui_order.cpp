#include "engine/ui/ui_order.h"

#include <algorithm>

#include "engine/ui/canvas.h"

namespace engine {
namespace {

int SortingOrder(const GameObject& root) {
  const Canvas* canvas = root.GetComponent<Canvas>();
  return canvas ? canvas->sortingOrder : 0;
}

}  // namespace

std::vector<GameObject*> UiRoots(const Scene& scene) {
  std::vector<GameObject*> roots;
  for (GameObject* o : scene.objects()) {
    if (!o->transform().parent()) roots.push_back(o);
  }
  std::stable_sort(roots.begin(), roots.end(), [](const GameObject* a, const GameObject* b) {
    return SortingOrder(*a) < SortingOrder(*b);
  });
  return roots;
}

}  // namespace engine
