// Poses drawn between the last two physics steps: smooth at any frame rate, the simulation
// untouched.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/interpolator.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/scene_manager.h"

using namespace engine;

namespace {

constexpr float kStep = 0.05f;  // world units a physics step, as the pillars move

struct Mover : Cloneable<Mover> {
  void FixedUpdate() override { transform().Translate({-kStep, 0, 0}); }
};

void BuildMovers(Scene& scene) {
  GameObject& smooth = scene.Create("smooth");
  smooth.AddComponent<Mover>();
  smooth.AddComponent<Interpolator>();
  scene.Create("picture", &smooth.transform()).transform().SetLocalPosition({0, 2, 0});
  scene.Create("plain").AddComponent<Mover>();
}

class InterpolationTest : public ::testing::TestWithParam<int> {
 protected:
  InterpolationTest() {
    SceneManager::Register("movers", BuildMovers);
    EXPECT_TRUE(engine.Load("movers"));
    smooth = engine.scene().Find("smooth");
    plain = engine.scene().Find("plain");
  }
  Interpolator& interpolator() { return *smooth->GetComponent<Interpolator>(); }

  Engine engine;
  GameObject* smooth = nullptr;
  GameObject* plain = nullptr;
};

}  // namespace

TEST_P(InterpolationTest, EveryFrameMovesOnInEvenStepsWhileTheSimulationStepsAsBefore) {
  const double frame = 1.0 / GetParam();
  std::vector<float> steps;
  float last = 0;
  for (int i = 0; i < 3 * GetParam(); ++i) {
    engine.Frame(frame);
    const float drawn = interpolator().drawnPosition().x;
    if (i > 2) steps.push_back(last - drawn);
    last = drawn;
    // The simulation is the one without interpolation; the drawing lags it by under a step.
    ASSERT_EQ(smooth->transform().position().x, plain->transform().position().x);
    ASSERT_GE(drawn, smooth->transform().position().x);
    ASSERT_LE(drawn, smooth->transform().position().x + kStep + 1e-5f);
    // What hangs under it is drawn with it.
    const Transform& picture = *smooth->transform().GetChild(0);
    ASSERT_FLOAT_EQ(DrawnPosition(picture).x, drawn);
    ASSERT_FLOAT_EQ(DrawnPosition(picture).y, 2);
  }
  const auto [smallest, largest] = std::minmax_element(steps.begin(), steps.end());
  EXPECT_GT(*smallest, 0) << "a drawn frame stood still";
  EXPECT_LE(*largest, 2 * *smallest);
  EXPECT_NEAR(*smallest, kStep / 0.02f * frame, 1e-4);
}

TEST_P(InterpolationTest, AMoveMadeOutsideTheStepsIsDrawnAtOnce) {
  const double frame = 1.0 / GetParam();
  for (int i = 0; i < 10; ++i) engine.Frame(frame);
  smooth->transform().SetPosition({7, 1, 0});  // put back, as a restart does
  engine.Frame(0);                             // no step in this frame
  EXPECT_EQ(interpolator().drawnPosition(), (Vector3{7, 1, 0}));
  smooth->SetActive(false);
  smooth->transform().SetPosition({3, 0, 0});
  smooth->SetActive(true);
  EXPECT_EQ(interpolator().drawnPosition(), (Vector3{3, 0, 0}));
}

INSTANTIATE_TEST_SUITE_P(FrameRates, InterpolationTest, ::testing::Values(60, 144, 50, 30));
