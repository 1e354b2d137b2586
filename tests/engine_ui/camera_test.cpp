/*
 * Checks how the camera maps world points to screen pixels and back, which camera counts as the
 * main one, and how large a sprite's bounds come out. World y grows upwards and screen y
 * downwards, and the view keeps a 540 by 960 shape centred in the window. The screen size is
 * shared by the process, so the camera fixture puts 540 by 960 back after each test.
 */
#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

using namespace engine;

namespace {

class CameraTest : public ::testing::Test {
 protected:
  CameraTest() {
    scene.BeginBuild("t");
    GameObject& o = scene.Create("Main Camera");
    o.transform().SetPosition({0, 0, -10});
    camera = &o.AddComponent<Camera>();
    scene.EndBuild();
  }
  ~CameraTest() override { Screen::SetSize(540, 960); }

  Scene scene;
  Camera* camera = nullptr;
};

// The tolerance of a thousandth covers float rounding and expected values that are themselves
// rounded, such as 2.1213.
void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3);
  EXPECT_NEAR(actual.y, expected.y, 1e-3);
  EXPECT_NEAR(actual.z, expected.z, 1e-3);
}

}  // namespace

TEST_F(CameraTest, WorldOriginIsTheScreenCentreAndTheViewIsLetterboxed) {
  struct Case {
    int w, h;
    Vector3 topRightOfView;  // world (2.8125, 5): the corner of the 540x960 view
  };
  // The view is 10 units high, so half its width is 5 * 540 / 960 = 2.8125. At 900x960 it is 540
  // wide with bars of 180, which puts the right edge at 720. At 1000x1000 it is 562.5 wide with
  // bars of 218.75, giving 781.25. The z of 10 is the distance from the camera at z -10.
  const Case cases[] = {
      {540, 960, {540, 0, 10}},
      {1080, 1920, {1080, 0, 10}},
      {900, 960, {720, 0, 10}},
      {1000, 1000, {781.25f, 0, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
    Screen::SetSize(c.w, c.h);
    ExpectNear(camera->WorldToScreenPoint({0, 0, 0}), {c.w / 2.0f, c.h / 2.0f, 10});
    ExpectNear(camera->WorldToScreenPoint({2.8125f, 5, 0}), c.topRightOfView);
    Vector3 world{-1.25f, 3.5f, 0};
    ExpectNear(camera->ScreenToWorldPoint(camera->WorldToScreenPoint(world)), world);
  }
}

// World (1, 2) lands at 270 + 96 and 480 - 192. Halving orthographicSize doubles the scale to 192
// pixels a unit, so a point one unit right of and above the moved camera lands at 270 + 192 and
// 480 - 192.
TEST_F(CameraTest, ConversionsFollowTheCameraAndItsSize) {
  ExpectNear(camera->WorldToScreenPoint({1, 2, 0}), {366, 288, 10});  // 96 pixels a unit
  camera->transform().SetPosition({3, -1, -10});
  camera->orthographicSize = 2.5f;
  ExpectNear(camera->WorldToScreenPoint({3, -1, 0}), {270, 480, 10});
  ExpectNear(camera->WorldToScreenPoint({4, 0, 0}), {462, 288, 10});
  ExpectNear(camera->ScreenToWorldPoint({462, 288, 10}), {4, 0, 0});
  camera->rect = {0, 0.5f, 1, 0.5f};  // the upper half; viewport y counts from the bottom
  EXPECT_EQ(camera->pixelRect(), (Rect{0, 0, 540, 480}));
}

// Either zero leaves a scale of 0 pixels a unit, and converting back would divide by it. The
// answer must be the camera's own position, z included.
TEST_F(CameraTest, AViewOfNoSizeGivesTheCameraPositionInsteadOfNaN) {
  camera->orthographicSize = 0;
  ExpectNear(camera->ScreenToWorldPoint({100, 100, 0}), {0, 0, -10});
  camera->orthographicSize = 5;
  Screen::SetSize(0, 0);
  ExpectNear(camera->ScreenToWorldPoint({100, 100, 0}), {0, 0, -10});
}

// An inactive object and a disabled component both take a camera out of the running. With neither
// camera live the result is null, so callers have to allow for that.
TEST_F(CameraTest, MainIsTheFirstLiveCamera) {
  EXPECT_EQ(Camera::main(), camera);
  GameObject& second = scene.Create("second");
  Camera& other = second.AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), camera);
  camera->gameObject().SetActive(false);
  EXPECT_EQ(Camera::main(), &other);
  other.SetEnabled(false);
  EXPECT_EQ(Camera::main(), nullptr);
  scene.Destroy(second);
  scene.FlushDestroyed();
  camera->gameObject().SetActive(true);
  EXPECT_EQ(Camera::main(), camera);
}

TEST(SpriteRendererTest, BoundsCoverTheScaledAndRotatedSprite) {
  Scene scene;
  scene.BeginBuild("t");
  GameObject& parent = scene.Create("parent");
  parent.transform().SetLocalScale({2, 2, 1});
  parent.transform().SetPosition({1, 1, 0});
  GameObject& bird = scene.Create("bird", &parent.transform());
  bird.transform().SetLocalPosition({0.5f, 0, 0});
  bird.transform().SetLocalScale({-1, 1, 1});  // a mirrored sprite keeps a positive size
  SpriteRenderer& renderer = bird.AddComponent<SpriteRenderer>();
  // 100 by 50 pixels at 100 a unit is 1 by 0.5 units, doubled by the parent's scale to 2 by 1. The
  // centre is 1 + 0.5 * 2 = 2 across.
  renderer.sprite = {"bird0", {100, 50}, 100};
  scene.EndBuild();

  Bounds b = renderer.bounds();
  ExpectNear(b.center, {2, 1, 0});
  ExpectNear(b.size, {2, 1, 0});
  bird.transform().SetLocalRotation(90);
  ExpectNear(renderer.bounds().size, {1, 2, 0});
  // The bounds stay aligned with the axes, so at 45 degrees each side becomes (2 + 1) * 0.7071 =
  // 2.1213.
  bird.transform().SetLocalRotation(45);
  ExpectNear(renderer.bounds().size, {2.1213f, 2.1213f, 0});
  renderer.sprite = {};
  ExpectNear(renderer.bounds().size, {0, 0, 0});
}
