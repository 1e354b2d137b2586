#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/transform.h"

namespace engine {

class Scene;

// A scene object: a name, a tag, a layer, an active flag, a transform and components.
class GameObject {
 public:
  GameObject(Scene& scene, std::string name, bool isTemplate);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene& scene() const { return *scene_; }
  long long serial() const { return serial_; }  // creation order

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  bool isTemplate() const { return isTemplate_; }
  bool isDestroyed() const { return destroyed_; }
  bool isPersistent() const;

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    ref.steps_ = Component::StepsOf<T>();
    ref.drawnAs_ = T::kDrawnAs;
    Attach(std::move(component));
    return ref;
  }
  // The first component that is a T. The answer is remembered until a component is added.
  template <class T>
  T* GetComponent() const {
    const void* key = &typeKey<T>;
    for (const Lookup& l : lookups_) {
      if (l.key == key) return static_cast<T*>(l.found);
    }
    T* found = nullptr;
    for (auto& c : components_) {
      if ((found = dynamic_cast<T*>(c.get()))) break;
    }
    Remember(key, found);
    return found;
  }
  // This object and its descendants, depth first in hierarchy order.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    T* found = nullptr;
    Visit(includeInactive, [&](const GameObject& o) {
      if (!found) found = o.GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> all;
    Visit(includeInactive, [&](const GameObject& o) {
      for (auto& c : o.components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) all.push_back(t);
      }
      return true;
    });
    return all;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class Scene;
  friend class Lifecycle;
  friend class Transform;
  // One remembered answer of GetComponent: the type asked for, and the component as that type.
  struct Lookup {
    const void* key = nullptr;
    void* found = nullptr;
  };
  template <class T>
  static inline char typeKey = 0;  // its address stands for T

  void Remember(const void* key, void* found) const;
  // Works out activeInHierarchy again for this object and, where it changed, its descendants.
  void RefreshActive();
  void Attach(std::unique_ptr<Component> component, bool wake = true);
  // Depth-first walk; the visitor returns false to stop.
  template <class F>
  bool Visit(bool includeInactive, F&& visit) const {
    if (!includeInactive && !activeInHierarchy()) return true;
    if (!visit(*this)) return false;
    for (Transform* child : transform_.children()) {
      if (!child->gameObject().Visit(includeInactive, visit)) return false;
    }
    return true;
  }

  Scene* scene_;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  long long serial_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;  // activeSelf here and on every ancestor
  mutable std::array<Lookup, 4> lookups_{};
  mutable std::size_t nextLookup_ = 0;  // the slot the next new answer takes
  bool isTemplate_;
  bool destroyed_ = false;
  bool persistent_ = false;  // on roots only: survives scene loads
};

}  // namespace engine
