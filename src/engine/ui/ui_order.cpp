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

const std::vector<GameObject*>& UiRoots(const Scene& scene) {
  static std::vector<GameObject*> roots;
  roots.clear();
  for (GameObject* o : scene.objects()) {
    if (!o->transform().parent()) roots.push_back(o);
  }
  // Creation order breaks ties; std::sort, unlike a stable sort, needs no buffer.
  std::sort(roots.begin(), roots.end(), [](const GameObject* a, const GameObject* b) {
    int oa = SortingOrder(*a), ob = SortingOrder(*b);
    return oa != ob ? oa < ob : a->serial() < b->serial();
  });
  return roots;
}

}  // namespace engine
