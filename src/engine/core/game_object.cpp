/*
 * Carries changes of enabled and active flags through to the life-cycle calls. The flags change
 * first; Lifecycle then wakes or sleeps what is affected, but only in a live scene and not for
 * templates. Each object caches activeInHierarchy, which RefreshActive pushes down the tree.
 */
#include "engine/core/game_object.h"

#include "engine/core/lifecycle.h"
#include "engine/core/scene.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // The flag is kept even when nothing is called: a component that has not run Awake is judged by
  // it when Lifecycle::Wake comes.
  if (!owner_ || !owner_->scene().isLive() || owner_->isTemplate() || !awake_) return;
  if (enabled) {
    Lifecycle::Wake(*this);
  } else if (live_) {
    // Cleared before the call, so disabling again from inside OnDisable does not run it twice.
    live_ = false;
    OnDisable();
  }
}

bool Component::isActiveAndEnabled() const { return live_; }

GameObject::GameObject(Scene& scene, std::string objectName, bool isTemplate)
    : name(std::move(objectName)),
      scene_(&scene),
      transform_(*this),
      serial_(scene.nextSerial_++),
      isTemplate_(isTemplate) {}

GameObject::~GameObject() = default;

void GameObject::RefreshActive() {
  const Transform* parent = transform_.parent();
  const bool active = activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
  // Descendants depend on this object only through this value, so if it is unchanged the walk can
  // stop.
  if (active == activeInHierarchy_) return;
  activeInHierarchy_ = active;
  for (Transform* child : transform_.children()) child->gameObject().RefreshActive();
}

// Overwrites the slots in turn, so the fifth type asked for replaces the first. A null answer is
// remembered too.
void GameObject::Remember(const void* key, void* found) const {
  lookups_[nextLookup_] = {key, found};
  nextLookup_ = (nextLookup_ + 1) % lookups_.size();
}

bool GameObject::isPersistent() const {
  const Transform* t = &transform_;
  while (t->parent()) t = t->parent();
  return t->gameObject().persistent_;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  bool wasActive = activeInHierarchy();
  activeSelf_ = active;
  // The whole subtree has its new state before any hook runs, so hooks see consistent flags.
  RefreshActive();
  bool isActive = activeInHierarchy();
  // Under an inactive parent only activeSelf changes, so there is nothing to wake or sleep.
  if (wasActive == isActive || isTemplate_ || !scene_->isLive()) return;
  if (isActive) {
    Lifecycle::WakeTree(*this);
  } else {
    Lifecycle::SleepTree(*this);
  }
}

void GameObject::Attach(std::unique_ptr<Component> component, bool wake) {
  component->owner_ = this;
  Component& c = *component;
  components_.push_back(std::move(component));
  // A remembered null may be wrong now that there is one more component.
  lookups_ = {};
  if (wake && !isTemplate_ && scene_->isLive() && activeInHierarchy()) Lifecycle::Wake(c);
}

}  // namespace engine
