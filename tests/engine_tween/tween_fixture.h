#pragma once
#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"

namespace engine::testing {

// A hand-built scene with one object and a clean tween engine.
class TweenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Tweens::Reset();
    scene.BeginBuild("tweens");
    bird = &scene.Create("bird");
    group = &bird->AddComponent<CanvasGroup>();
    scene.EndBuild();
  }
  void TearDown() override { Tweens::Reset(); }

  // COUNT updates of DT seconds of both game and real time.
  static void Run(float dt, int count = 1) {
    for (int i = 0; i < count; ++i) Tweens::Update(dt, dt);
  }
  Transform& t() { return bird->transform(); }

  Scene scene;
  GameObject* bird = nullptr;
  CanvasGroup* group = nullptr;
};

}  // namespace engine::testing
