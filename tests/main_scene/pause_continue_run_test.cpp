// The store build's continue: after the video the birds come back still, with the hint, and the
// game goes on at the player's first tap.
#include "ad_run.h"
#include "scripted_run.h"

namespace main_scene_test {
namespace {

// Two birds on the autopilot until 8 s, then they fall; at 12 s the continue button plays the
// auto-loaded video, which closes by 14.3 s. Nobody taps until 17.5 s.
TEST_F(AdRun, AfterTheContinueVideoTheBirdsWaitStillForTheFirstTap) {
  WritePrefs({{"model", 2}});
  const char* script =
      "0.5 click PlayButton\n8 autopilot off\n12 click ContinueButton\n"
      "14.3 dump PATH/back.json\n17.4 dump PATH/waited.json\n"
      "17.5 tap 270 300\n17.55 dump PATH/gone.json\n17.75 dump PATH/later.json\n";
  ASSERT_EQ(Store(script, {"--autopilot", "--seconds", "18"}), 0);
  const json back = File("back.json"), waited = File("waited.json"), gone = File("gone.json"),
             later = File("later.json");
  for (const json* d : {&back, &waited}) {
    EXPECT_TRUE((*d)["paused"]);
    EXPECT_EQ((*d)["timeScale"], 0);
    EXPECT_TRUE(Object(*d, "Canvas/TapToGoOn")["active"]);
    EXPECT_FALSE(Object(*d, "Canvas/PauseButton")["active"]);
  }
  EXPECT_FALSE(Object(waited, "Canvas/overPanel")["active"]) << "faded out meanwhile";
  for (const char* bird : {"Bird0", "Bird1"}) {
    SCOPED_TRACE(bird);
    EXPECT_EQ(Y(Object(waited, bird)), Y(Object(back, bird))) << "still, not falling";
    EXPECT_TRUE(Object(waited, bird)["simulated"]);
    EXPECT_GT(Y(Object(waited, bird)), -3.0f);
    EXPECT_GT(Y(Object(later, bird)), Y(Object(waited, bird))) << "off with the continue's flap";
  }
  EXPECT_FALSE(gone["paused"]);
  EXPECT_EQ(gone["timeScale"], 1);
  EXPECT_FALSE(Object(gone, "Canvas/TapToGoOn")["active"]);
  EXPECT_TRUE(Object(gone, "Canvas/PauseButton")["active"]);
}

}  // namespace
}  // namespace main_scene_test
