/*
 * Passes each pointer event to the UI first, then turns presses and releases of pointer 0 into
 * OnMouseDown and OnMouseUp on scene objects. Press finds the collider under the pointer and
 * remembers its object, and Release looks that object up again.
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

// A serial and not a pointer, because the object may be gone by the time of the release.
long long pressedSerial = 0;  // the object whose collider took the press; 0 = none

GameObject* FindBySerial(Scene& scene, long long serial) {
  for (GameObject* o : scene.objects()) {
    if (o->serial() == serial) return o;
  }
  return nullptr;
}

template <class F>
void ToLiveComponents(GameObject& object, F&& call) {
  // The size is read anew each round and elements are reached by index, since a handler may add
  // components and make the list move.
  for (std::size_t i = 0; i < object.components().size(); ++i) {
    Component& c = *object.components()[i];
    if (Lifecycle::IsLive(c)) call(c);
  }
}

void Press(const InputEvent& event) {
  Camera* camera = Camera::main();
  if (!camera) return;
  Vector3 world = camera->ScreenToWorldPoint({event.position.x, event.position.y, 0});
  Collider2D* hit = Physics2D::OverlapPoint({world.x, world.y});
  if (!hit) return;
  GameObject& object = hit->gameObject();
  pressedSerial = object.serial();
  ToLiveComponents(object, [](Component& c) { c.OnMouseDown(); });
}

void Release(Scene& scene) {
  GameObject* object = FindBySerial(scene, pressedSerial);
  pressedSerial = 0;
  // An object can be marked destroyed and still be in the scene's list.
  if (object && !object->isDestroyed()) {
    ToLiveComponents(*object, [](Component& c) { c.OnMouseUp(); });
  }
}

}  // namespace

void PointerRouter::Route(const InputEvent& event, Scene& scene) {
  UiEvents::Route(event, scene);
  if (event.pointer != 0) return;
  if (event.kind == InputEvent::Kind::PointerDown) {
    // A press that hits nothing leaves this at 0, so its release is ignored.
    pressedSerial = 0;
    Press(event);
  } else if (event.kind == InputEvent::Kind::PointerUp && pressedSerial != 0) {
    Release(scene);
  }
}

void PointerRouter::Reset() {
  pressedSerial = 0;
  UiEvents::Reset();
}

}  // namespace engine
