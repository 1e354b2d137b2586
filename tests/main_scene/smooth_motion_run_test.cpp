// Physics steps at 50 Hz, frames come at 60 or 144: the pillars are drawn between their last two
// steps, so every drawn frame moves them on in even steps, while the simulation keeps its own
// steps (and stands still in some frames).
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "scripted_run.h"

namespace main_scene_test {
namespace {

using SmoothMotion = ScriptedRun;

// The pillar pairs of a dump, in creation order (the pool never shrinks).
std::vector<const json*> Pillars(const json& dump) {
  std::vector<const json*> pillars;
  for (const json& o : dump["objects"]) {
    if (o["path"] == "ZhuZiController/ZhuZis/ZhuZi" && o["active"]) pillars.push_back(&o);
  }
  return pillars;
}

TEST_F(SmoothMotion, EveryDrawnFrameMovesAPillarOnInEvenSteps) {
  for (int fps : {60, 144}) {
    SCOPED_TRACE(std::to_string(fps) + " frames a second");
    const int frames = fps / 2;
    // One dump a frame, half a second into the running game: each time inside its own frame.
    std::string script = "0.5 click PlayButton\n";
    for (int k = 0; k < frames; ++k) {
      const double at = 4.0 + (k + 0.5) / fps;
      script += std::to_string(at) + " dump " + path("f" + std::to_string(k) + ".json") + "\n";
    }
    ASSERT_EQ(Run(script, {"--fps", std::to_string(fps), "--seconds", "4.6", "--autopilot"}), 0)
        << err;
    // A pillar in the middle of the view at the start: it moves on through the half second.
    std::size_t watched = 0;
    const json start = Dump("f0.json");
    const std::vector<const json*> first = Pillars(start);
    while (watched < first.size() && std::abs((*first[watched])["position"][0].get<float>()) > 2) {
      ++watched;
    }
    ASSERT_LT(watched, first.size()) << "no pillar in the middle";
    std::vector<float> drawn, simulated;
    for (int k = 0; k < frames; ++k) {
      const json dump = Dump("f" + std::to_string(k) + ".json");
      const std::vector<const json*> pillars = Pillars(dump);
      ASSERT_GT(pillars.size(), watched) << "frame " << k;
      drawn.push_back((*pillars[watched])["drawnPosition"][0]);
      simulated.push_back((*pillars[watched])["position"][0]);
    }
    std::vector<float> steps, simulatedSteps;
    for (std::size_t k = 1; k < drawn.size(); ++k) {
      steps.push_back(drawn[k - 1] - drawn[k]);
      simulatedSteps.push_back(simulated[k - 1] - simulated[k]);
    }
    const auto [smallest, largest] = std::minmax_element(steps.begin(), steps.end());
    EXPECT_GT(*smallest, 0) << "a drawn frame left the pillar where it was";
    EXPECT_LE(*largest, 2 * *smallest);
    // Without the drawing between steps the pillar would stand still in some frames.
    EXPECT_EQ(*std::min_element(simulatedSteps.begin(), simulatedSteps.end()), 0);
  }
}

}  // namespace
}  // namespace main_scene_test
