/*
 * Offers a pointer event to the UI first and then, for presses, to the collider that the main
 * camera puts under it. The object that took a primary press is remembered by serial number rather
 * than by pointer, so the release either finds that same object or finds that it has gone. This
 * memory outlives a scene and an engine, hence Reset.
 */
#include "engine/runtime/pointer_router.h"

#include "engine/core/lifecycle.h"
#include "engine/core/scene.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_events.h"

namespace engine {
namespace {

long long pressedSerial = 0;  // the object whose collider took the press; 0 = none

GameObject* FindBySerial(Scene& scene, long long serial) {
  for (GameObject* o : scene.objects()) {
    if (o->serial() == serial) return o;
  }
  return nullptr;
}

// Goes by index and rereads the size because a call may add or remove components, which would
// invalidate iterators. Whether a component is live is asked just before its call, as an earlier
// call may have ended it.
template <class F>
void ToLiveComponents(GameObject& object, F&& call) {
  for (std::size_t i = 0; i < object.components().size(); ++i) {
    Component& c = *object.components()[i];
    if (Lifecycle::IsLive(c)) call(c);
  }
}

Collider2D* ColliderUnder(Vector2 point) {
  Camera* camera = Camera::main();
  if (!camera) return nullptr;
  Vector3 world = camera->ScreenToWorldPoint({point.x, point.y, 0});
  return Physics2D::OverlapPoint({world.x, world.y});
}

bool HandlesPresses(const GameObject& object) {
  for (const auto& component : object.components()) {
    if (component->takes(Component::kPointer) && Lifecycle::IsLive(*component)) return true;
  }
  return false;
}

// A primary press: the collider's object gets OnMouseDown.
bool Press(const InputEvent& event) {
  Collider2D* hit = ColliderUnder(event.position);
  if (!hit) return false;
  GameObject& object = hit->gameObject();
  // Asked before the calls below, since a handler may disable or destroy the very component that
  // makes this a control.
  const bool control = HandlesPresses(object);
  pressedSerial = object.serial();
  ToLiveComponents(object, [](Component& c) { c.OnMouseDown(); });
  return control;
}

void Release(Scene& scene) {
  GameObject* object = FindBySerial(scene, pressedSerial);
  // Forgotten before the handlers run, and even when the object is gone, so one press gets at most
  // one release.
  pressedSerial = 0;
  if (object && !object->isDestroyed()) {
    ToLiveComponents(*object, [](Component& c) { c.OnMouseUp(); });
  }
}

}  // namespace

bool PointerRouter::Route(const InputEvent& event, Scene& scene) {
  const bool down = event.kind == InputEvent::Kind::PointerDown;
  if (UiEvents::Route(event, scene)) {
    // The UI owns this press, so its release must not reach a collider pressed earlier.
    if (down && event.pointer == 0) pressedSerial = 0;
    return true;
  }
  if (event.pointer != 0) {
    // Another finger on a control drawn in the world works nothing, and is no tap of the game.
    if (!down || event.pointer >= kKeyTapPointer) return false;
    Collider2D* hit = ColliderUnder(event.position);
    return hit && HandlesPresses(hit->gameObject());
  }
  if (down) {
    // A press that hits no collider must also forget the previous object, or the next release
    // would go to it.
    pressedSerial = 0;
    return Press(event);
  }
  if (event.kind == InputEvent::Kind::PointerUp && pressedSerial != 0) Release(scene);
  return false;
}

void PointerRouter::Reset() {
  pressedSerial = 0;
  UiEvents::Reset();
}

}  // namespace engine
