/*
 * Checks the moving scenery one component at a time: the looping background, the fire that goes
 * out, the texture scroller and the drifting object. Each test builds a scene with a single object
 * and runs frames of known length, so the expected places can be worked out by hand. Building
 * already runs one frame, so the first step has been taken when a test begins.
 */
#include "engine/render/quad_renderer.h"
#include "game/background_scroller.h"
#include "game/bg_controller.h"
#include "game/fire.h"
#include "game/object_move.h"
#include "main_scene_fixture.h"

namespace game_test {
namespace {

class SceneryTest : public EngineTest {
 protected:
  template <class T>
  T& Build(const char* scene, engine::Vector3 at = {}) {
    // The builder runs during the load, so the pointer is set by the time LoadBuilt returns.
    // Position and renderer come before the component, which finds both in place.
    T* made = nullptr;
    LoadBuilt(scene, [&](engine::Scene& s) {
      engine::GameObject& o = s.Create("thing");
      o.transform().SetPosition(at);
      o.AddComponent<engine::QuadRenderer>();
      made = &o.AddComponent<T>();
    });
    return *made;
  }
};

TEST_F(SceneryTest, LoopingBackgroundJumpsToItsStartAndStepsInTheSameFrame) {
  auto& bg = Build<bgController>("bg", {-6.5f, 1, 0});  // one frame: a step of -0.2
  EXPECT_NEAR(bg.transform().position().x, -6.7f, 1e-5);
  Frames(1);
  EXPECT_NEAR(bg.transform().position().x, -6.9f, 1e-5);  // past -6.77 now
  Frames(1);
  EXPECT_NEAR(bg.transform().position().x, -6.7f, 1e-5);  // back at the start, one step on
  EXPECT_FLOAT_EQ(bg.transform().position().y, 1);
}

TEST_F(SceneryTest, FireSwitchesOffAtTheFirstPhysicsStepAfterItsTime) {
  auto& fire = Build<Fire>("fire");
  const double on = engine::Time::time();
  while (fire.gameObject().activeSelf()) Frames(1);
  EXPECT_GT(engine::Time::time(), on + 0.3);
  // The 0.04 s leave room for the physics step after the 0.3 s and for the frame it falls in.
  EXPECT_LT(engine::Time::time(), on + 0.3 + 0.04);
  fire.gameObject().SetActive(true);  // a new life
  Seconds(0.25);
  EXPECT_TRUE(fire.gameObject().activeSelf());
  Seconds(0.1);
  EXPECT_FALSE(fire.gameObject().activeSelf());
}

TEST_F(SceneryTest, ScrollerMovesTheOffsetBySpeedTimesSecondsAndKeepsItWhenStopped) {
  auto& scroller = Build<BackgroundScroller>("scroll");
  scroller.scrollVelocity = {0.5f, -0.25f};
  scroller.StartMove();
  for (int i = 0; i < 10; ++i) engine_->Frame(0.1);
  for (int i = 0; i < 60; ++i) engine_->Frame(1.0 / 60);
  scroller.StopMove();
  // A whole second after the stop; a task still running would add 0.5 to x.
  engine_->Frame(1);
  // A first step at the start (0.5 / 60), then 2 s in frames of two lengths.
  EXPECT_NEAR(scroller.material->mainTextureOffset.x, 0.5f / 60 + 1.0f, 1e-4);
  EXPECT_NEAR(scroller.material->mainTextureOffset.y, -0.25f / 60 - 0.5f, 1e-4);
  // Sets the frame length that the immediate first step of each StartMove uses: 0.5 * 0.1, then
  // 0.5 * 0.5 in the next frame, is 0.3 for a task and 0.6 for two.
  engine_->Frame(0.1);
  const float before = scroller.material->mainTextureOffset.x;
  scroller.StartMove();
  scroller.StartMove();  // two tasks: double speed
  engine_->Frame(0.5);
  EXPECT_NEAR(scroller.material->mainTextureOffset.x - before, 2 * 0.5f * (0.1f + 0.5f), 1e-4);
}

TEST_F(SceneryTest, DriftingObjectLeavesZAtZeroAndEndsPastTheLeft) {
  auto& drift = Build<ObjectMove>("drift", {-7.4f, 2, 3});
  engine::GameObject* object = &drift.gameObject();
  EXPECT_EQ(scene().Find("thing"), object);
  Frames(1);  // its first step puts it at z 0; -0.03 a step until -7.5
  // The object is read only after Find has seen it in this round, as it is gone once past the
  // edge. From -7.4 that takes four steps, to -7.52; the time limit ends the loop if it never
  // goes.
  while (scene().Find("thing") && engine::Time::time() < 1) {
    EXPECT_EQ(object->transform().position().z, 0);
    Frames(1);
  }
  EXPECT_EQ(scene().Find("thing"), nullptr);
}

}  // namespace
}  // namespace game_test
