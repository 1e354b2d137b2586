/*
 * Follows the points of a lane through the real main scene: when pieces appear, how a bird takes a
 * point, and when the point returns. The fixture sets the recording audio backend before the scene
 * loads and removes it only after the scene is torn down, so the scene has it for its whole life.
 * The test reads the outcome from the score label, the recorded sounds and the piece's first
 * child.
 */
#include "classic/point_controller.h"
#include "engine/audio/headless_audio_backend.h"
#include "engine/ui/text.h"
#include "game/main_scene_fixture.h"
#include "game/zhu_zi_script.h"

namespace classic_test {
namespace {

class PointLane : public game_test::MainSceneTest {
 protected:
  void SetUp() override {
    MainSceneTest::SetUp();
    engine::AudioBackend::SetCurrent(&audio);
    Load();
    lane = scene().FindComponent<PointController>();
    ASSERT_NE(lane, nullptr);
  }
  void TearDown() override {
    MainSceneTest::TearDown();
    engine::AudioBackend::SetCurrent(nullptr);
  }
  int score() { return std::stoi(gm().scoreText->text); }
  int pointSounds() {
    int n = 0;
    for (const auto& p : audio.played()) n += p.clip == "point" && p.oneShot;
    return n;
  }
  engine::GameObject& coin(ZhuZiScript& piece) {
    return piece.transform().children().at(0)->gameObject();
  }

  engine::HeadlessAudioBackend audio;
  PointController* lane = nullptr;
};

TEST_F(PointLane, BirdTakesAPointOnceAndThePointComesBackWithItsPieceOnlyWhileAGameRuns) {
  Seconds(3.1);
  EXPECT_TRUE(lane->zhuZiList.empty()) << "no game yet";
  StartGame();
  // Without gravity or speed the bird neither drops nor drifts during the wait, so the piece can
  // be laid exactly on it.
  bird(0).rb2d->gravityScale = 0;  // it hovers where it is
  bird(0).rb2d->SetVelocity({0, 0});
  Seconds(1.6);
  ASSERT_EQ(lane->zhuZiList.size(), 1u);
  ZhuZiScript& piece = *lane->zhuZiList[0];
  piece.transform().SetPosition(bird(0).transform().position());
  const int before = score(), sounds = pointSounds();
  Frames(3);
  EXPECT_EQ(score(), before + 1);
  EXPECT_EQ(pointSounds(), sounds + 1);
  EXPECT_FALSE(coin(piece).activeSelf());
  Frames(10);
  EXPECT_EQ(score(), before + 1) << "a point counts once";

  gm().GameOver();
  const std::size_t pieces = lane->zhuZiList.size();
  const float x = piece.transform().position().x;
  // Five seconds let the piece run out its way and go idle, which is when its point is switched on
  // again.
  Seconds(5);
  EXPECT_EQ(lane->zhuZiList.size(), pieces) << "none after the game";
  EXPECT_LT(piece.transform().position().x, x) << "the pieces under way run on";
  EXPECT_FALSE(piece.canMove);
  EXPECT_TRUE(coin(piece).activeSelf()) << "an idle piece has its point back";
}

}  // namespace
}  // namespace classic_test
