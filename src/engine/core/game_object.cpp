#include "engine/core/game_object.h"

#include "engine/core/lifecycle.h"
#include "engine/core/scene.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (!owner_ || !owner_->scene().isLive() || owner_->isTemplate() || !awake_) return;
  if (enabled) {
    Lifecycle::Wake(*this);
  } else if (live_) {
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

bool GameObject::activeInHierarchy() const {
  for (const Transform* t = &transform_; t; t = t->parent()) {
    if (!t->gameObject().activeSelf_) return false;
  }
  return true;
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
  bool isActive = activeInHierarchy();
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
  if (wake && !isTemplate_ && scene_->isLive() && activeInHierarchy()) Lifecycle::Wake(c);
}

}  // namespace engine
