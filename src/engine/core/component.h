#pragma once
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/task.h"

namespace engine {

class GameObject;
class Transform;
class Collider2D;
struct Collision2D;

// A piece of behaviour or data on a scene object. The engine calls the virtual steps at fixed
// points of the frame and of the component's life.
class Component {
 public:
  Component() = default;
  Component(const Component& other)
      : enabled_(other.enabled_), steps_(other.steps_), drawnAs_(other.drawnAs_) {}
  Component& operator=(const Component&) = delete;
  virtual ~Component();

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  // Frame tasks and repeating timed calls owned by this component.
  void StartTask(Task task) { TaskScheduler::Start(*this, std::move(task)); }
  void StopAllTasks() { TaskScheduler::StopAll(*this); }
  void InvokeRepeating(std::function<void()> call, float delay, float period) {
    TaskScheduler::Repeat(*this, std::move(call), delay, period);
  }
  void CancelInvoke() { TaskScheduler::CancelRepeats(*this); }

  // A copy for a clone of the object; components that cannot be copied return nothing.
  virtual std::unique_ptr<Component> Clone() const { return nullptr; }

  // Life cycle.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // The frame steps above, as bits; a component is called only for those its class overrides.
  // kPointer: the class overrides OnMouseDown or OnMouseUp, so a press on its object's collider
  // is a control's press, which the game's own tap handling does not see.
  enum FrameStep : unsigned char { kUpdate = 1, kLateUpdate = 2, kFixedUpdate = 4, kPointer = 8 };
  bool takes(FrameStep step) const { return steps_ & step; }

  // What the world's drawing draws a component as: a class that is drawn says so in a kDrawnAs of
  // its own, which its subclasses inherit. The drawing reads it every frame, for every component.
  enum class Drawn : unsigned char { Not, Sprite, Quad, Text };
  static constexpr Drawn kDrawnAs = Drawn::Not;
  Drawn drawnAs() const { return drawnAs_; }

  // Contacts, after a physics step.
  virtual void OnCollisionEnter2D(const Collision2D&) {}
  virtual void OnCollisionExit2D(const Collision2D&) {}
  virtual void OnTriggerEnter2D(Collider2D&) {}
  virtual void OnTriggerExit2D(Collider2D&) {}

  // The pointer pressed on this object's collider, and released after such a press.
  virtual void OnMouseDown() {}
  virtual void OnMouseUp() {}

  // Application notifications.
  virtual void OnApplicationFocus(bool) {}
  virtual void OnApplicationPause(bool) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class GameObject;
  friend class Scene;
  friend class Lifecycle;
  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awake_ = false;     // Awake has run
  bool started_ = false;   // Start has run
  bool live_ = false;      // OnEnable has run without a matching OnDisable
  unsigned char steps_ = kUpdate | kLateUpdate | kFixedUpdate;  // the FrameSteps overridden
  Drawn drawnAs_ = Drawn::Not;

  // The FrameSteps that class T overrides (or a class between it and Component does).
  template <class T>
  static constexpr unsigned char StepsOf() {
    using Step = void (Component::*)();
    return (std::is_same_v<decltype(&T::Update), Step> ? 0 : kUpdate) |
           (std::is_same_v<decltype(&T::LateUpdate), Step> ? 0 : kLateUpdate) |
           (std::is_same_v<decltype(&T::FixedUpdate), Step> ? 0 : kFixedUpdate) |
           (std::is_same_v<decltype(&T::OnMouseDown), Step> &&
                    std::is_same_v<decltype(&T::OnMouseUp), Step>
                ? 0
                : kPointer);
  }
};

// Base for components that a clone copies member by member.
template <class Derived>
class Cloneable : public Component {
 public:
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

}  // namespace engine
