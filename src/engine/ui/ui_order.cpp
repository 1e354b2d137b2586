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
  static const Scene* rootsOf = nullptr;
  static unsigned long long version = 0;
  // Creation order breaks ties; std::sort, unlike a stable sort, needs no buffer.
  auto before = [](const GameObject* a, const GameObject* b) {
    int oa = SortingOrder(*a), ob = SortingOrder(*b);
    return oa != ob ? oa < ob : a->serial() < b->serial();
  };
  if (rootsOf != &scene || version != scene.hierarchyVersion()) {
    rootsOf = &scene;
    version = scene.hierarchyVersion();
    roots.clear();
    for (GameObject* o : scene.objects()) {
      if (!o->transform().parent()) roots.push_back(o);
    }
  } else if (std::is_sorted(roots.begin(), roots.end(), before)) {
    return roots;  // the same roots, their canvases' orders unchanged
  }
  std::sort(roots.begin(), roots.end(), before);
  return roots;
}

}  // namespace engine
