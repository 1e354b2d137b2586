#include "game/sprite_getter.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "main_scene_fixture.h"

namespace game_test {
namespace {

using Shown = std::vector<std::pair<int, std::string>>;  // position in the sequence, sprite

class SpriteGetterTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    LoadBuilt("SpriteGetterTest", [this](engine::Scene& s) {
      engine::GameObject& o = s.Create("wings");
      renderer_ = &o.AddComponent<engine::SpriteRenderer>();
      renderer_->sprite = {"start"};
      wings_ = &o.AddComponent<SpriteGetter>();
      wings_->skin1Sprites = {{"s0"}, {"s1"}, {"s2"}};
    });
  }
  // The position in the sequence and the sprite on the renderer, each time either changes from
  // what it was at the call; a change of sprite at the same position replaces the last entry.
  Shown Record(std::size_t count) {
    Shown shown;
    std::pair<int, std::string> last{wings_->currentIndex, renderer_->sprite.name};
    for (int frame = 0; frame < 600 && shown.size() < count; ++frame) {
      Frames(1);
      std::pair<int, std::string> now{wings_->currentIndex, renderer_->sprite.name};
      if (now == last) continue;
      if (!shown.empty() && shown.back().first == now.first) shown.pop_back();
      shown.push_back(now);
      last = now;
    }
    return shown;
  }

  engine::SpriteRenderer* renderer_ = nullptr;
  SpriteGetter* wings_ = nullptr;
};

TEST_F(SpriteGetterTest, LoopRepeatsEverySixStepsWithTheFirstSpriteThriceAtTheWrap) {
  wings_->StartAnim();
  EXPECT_EQ(Record(12), (Shown{{0, "s0"},
                               {1, "s1"},
                               {2, "s2"},
                               {3, "s1"},
                               {4, "s0"},
                               {5, "s0"},
                               {0, "s0"},
                               {1, "s1"},
                               {2, "s2"},
                               {3, "s1"},
                               {4, "s0"},
                               {5, "s0"}}));
}

TEST_F(SpriteGetterTest, StoppedLoopResumesWhereItStoppedAfterTheFirstWait) {
  wings_->StartAnim();
  Record(3);
  wings_->StopAnim();
  Seconds(1);
  EXPECT_EQ(renderer_->sprite.name, "s2");  // the last one stays
  wings_->StartAnim();
  Seconds(0.05);
  EXPECT_EQ(renderer_->sprite.name, "s2");  // waitSeconds first
  EXPECT_EQ(Record(2), (Shown{{3, "s1"}, {4, "s0"}}));
}

TEST_F(SpriteGetterTest, OnceStopsTheLoopPlaysFromTheStartAndKeepsTheLastSprite) {
  wings_->skin1Sprites = {{"s0"}, {"s1"}, {"s2"}};
  wings_->frames = {2, 1, 0, 1};
  wings_->StartAnim();
  Record(2);
  wings_->StartAnimOnce();
  EXPECT_EQ(wings_->currentIndex, 0);
  EXPECT_EQ(Record(4), (Shown{{0, "s2"}, {1, "s1"}, {2, "s0"}, {3, "s1"}}));
  Seconds(1);
  EXPECT_EQ(renderer_->sprite.name, "s1");
  EXPECT_EQ(wings_->currentIndex, 4);
}

// Each wing frame stays its 0.1 s rounded up to whole frames, no longer: a cycle of six steps
// takes 0.6 s at 30 and 60 fps (the float 0.1 is not a frame short), 0.625 s at 144 fps.
TEST_F(SpriteGetterTest, WingFramesLastTheirTimeRoundedUpToWholeFramesAtEveryFrameRate) {
  for (int fps : {30, 60, 144}) {
    SCOPED_TRACE(::testing::Message() << fps << " fps");
    const double frame = 1.0 / fps;
    const double step = std::ceil(0.1 * fps - 1e-6) * frame;
    wings_->StartAnim();
    std::vector<double> changes;  // game time of each step of the sequence
    int last = wings_->currentIndex;
    for (int i = 0; i < 2 * fps && changes.size() < 13; ++i) {
      engine_->Frame(frame);
      if (wings_->currentIndex == last) continue;
      last = wings_->currentIndex;
      changes.push_back(engine::Time::time());
    }
    ASSERT_EQ(changes.size(), 13u);
    for (std::size_t i = 1; i < changes.size(); ++i) {
      EXPECT_NEAR(changes[i] - changes[i - 1], step, 1e-9) << "step " << i;
    }
    EXPECT_NEAR(changes[12] - changes[6], 6 * step, 1e-9) << "one wing cycle";
    wings_->StopAnim();
  }
}

TEST_F(SpriteGetterTest, MissingSpriteLeavesTheRendererAsItWas) {
  wings_->skin1Sprites = {{"s0"}, {}, {"s2"}};
  wings_->StartAnim();
  Shown shown = Record(3);
  EXPECT_EQ(shown, (Shown{{0, "s0"}, {1, "s0"}, {2, "s2"}}));
}

TEST_F(SpriteGetterTest, GetSpriteLogsItsArithmetic) {
  std::vector<std::string> lines;
  int id = engine::Log::AddListener([&](const std::string& line) { lines.push_back(line); });
  EXPECT_EQ(wings_->GetSprite(45).name, "s2");
  wings_->frameGap = 0;
  EXPECT_TRUE(wings_->GetSprite(45).empty());  // no division by zero
  engine::Log::RemoveListener(id);
  EXPECT_EQ(lines, std::vector<std::string>{"45/20%5 = 2"});
}

}  // namespace
}  // namespace game_test
