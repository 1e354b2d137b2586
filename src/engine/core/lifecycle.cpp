/*
 * Moves components through their life by three flags: awake_, live_ and started_. Each flag is set
 * before its hook runs, so a hook that leads back here does not repeat the step. Start is not
 * called by Wake, which only tells the scene that one is pending.
 */
#include "engine/core/lifecycle.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace engine {
namespace {

// Visits ROOT and the descendants that are active below it.
template <class F>
void ForActiveSubtree(GameObject& root, F&& visit) {
  visit(root);
  for (Transform* child : root.transform().children()) {
    // Tests activeSelf, not activeInHierarchy: when a tree is put to sleep the latter is already
    // false throughout, while activeSelf still picks out the objects that were active.
    if (child->gameObject().activeSelf()) ForActiveSubtree(child->gameObject(), visit);
  }
}

}  // namespace

void Lifecycle::Wake(Component& c) {
  if (!c.awake_) {
    c.awake_ = true;
    c.Awake();
  }
  // Tested after Awake, which may itself have disabled the component or deactivated its object.
  if (c.enabled_ && !c.live_ && c.gameObject().activeInHierarchy()) {
    c.live_ = true;
    if (!c.started_) c.gameObject().scene().NoteStartPending();
    c.OnEnable();
  }
}

void Lifecycle::Sleep(Component& c) {
  if (c.live_) {
    c.live_ = false;
    c.OnDisable();
  }
  // Runs even for a component that was not live, so tasks it started while disabled end too.
  TaskScheduler::StopAll(c);
}

void Lifecycle::WakeTree(GameObject& root) {
  ForActiveSubtree(root, [](GameObject& o) {
    // Goes by index and reads the size again each time, because a hook may add components and
    // reallocate the vector.
    for (std::size_t i = 0; i < o.components().size(); ++i) Wake(*o.components()[i]);
  });
}

void Lifecycle::SleepTree(GameObject& root) {
  ForActiveSubtree(root, [](GameObject& o) {
    for (std::size_t i = 0; i < o.components().size(); ++i) Sleep(*o.components()[i]);
  });
}

void Lifecycle::End(Component& c) {
  Sleep(c);
  // A component that never ran Awake gets no OnDestroy.
  if (c.awake_) c.OnDestroy();
  TaskScheduler::Forget(c);
}

void Lifecycle::Start(Component& c) {
  if (c.started_) return;
  c.started_ = true;
  c.Start();
}

bool Lifecycle::IsLive(const Component& c) { return c.live_; }

}  // namespace engine
