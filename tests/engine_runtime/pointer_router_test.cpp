/*
 * Checks that pointer events pushed into Input reach the object under the pointer as OnMouseDown
 * and OnMouseUp. Each Engine::Frame handles the events pushed before it, and the release belongs
 * to the object that took the press.
 */
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider2d.h"
#include "engine/render/camera.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/scene_manager.h"

using namespace engine;

namespace {

struct PressCounter : Cloneable<PressCounter> {
  int downs = 0, ups = 0;
  void OnMouseDown() override { ++downs; }
  void OnMouseUp() override { ++ups; }
};

void BuildButtonScene(Scene& scene) {
  scene.Create("camera").AddComponent<Camera>();
  GameObject& button = scene.Create("button");
  button.transform().SetPosition({1, 1, 0});  // right of and above the screen centre
  button.AddComponent<BoxCollider2D>().size = {1, 1};
  button.AddComponent<PressCounter>();
}

void Pointer(InputEvent::Kind kind, Vector2 at) { Input::Push({kind, 0, at}); }

}  // namespace

TEST(PointerRouterTest, PressOnAColliderAndTheReleaseAfterItReachItsObject) {
  // Set before the projection below, since the button's pixel position depends on the screen size.
  Screen::SetSize(540, 960);
  SceneManager::Register("button", BuildButtonScene);
  Engine engine;
  ASSERT_TRUE(engine.Load("button"));
  PressCounter& counter = *engine.scene().Find("button")->GetComponent<PressCounter>();
  // Projects the button's world centre, so the press lands on it without fixed pixel numbers.
  Vector3 centre = Camera::main()->WorldToScreenPoint({1, 1, 0});

  Pointer(InputEvent::Kind::PointerDown, {centre.x, centre.y});
  engine.Frame(0.02);
  Pointer(InputEvent::Kind::PointerUp, {10, 10});  // released far away: still its release
  engine.Frame(0.02);
  EXPECT_EQ(counter.downs, 1);
  EXPECT_EQ(counter.ups, 1);

  Pointer(InputEvent::Kind::PointerDown, {10, 10});  // a press elsewhere
  // Press and release arrive in the same frame here, and the release lies on the button, so only
  // the place of the press can keep the counts at 1.
  Pointer(InputEvent::Kind::PointerUp, {centre.x, centre.y});
  engine.Frame(0.02);
  EXPECT_EQ(counter.downs, 1);
  EXPECT_EQ(counter.ups, 1) << "a release without a press on the collider is not its release";
}
