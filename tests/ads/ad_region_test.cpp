// Where the main scene's ads go in windows of every shape.
#include "game/ad_region.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct RegionCase {
  const char* name;
  int width, height;
  engine::Rect viewport;
  float freeTop;  // below the lowest control and the countdown's room
  int desired, minHeight;
  std::vector<int> rect;  // x, y, width, height; empty: no room
};

class AdRegionTest : public ::testing::TestWithParam<RegionCase> {};

TEST_P(AdRegionTest, PlacesTheAdInABarOrBelowTheControls) {
  const RegionCase& c = GetParam();
  const mediation::AdRect r =
      AdRegion::Place(c.width, c.height, c.viewport, c.freeTop, c.desired, c.minHeight);
  const std::vector<int> got =
      r.width > 0 ? std::vector<int>{r.x, r.y, r.width, r.height} : std::vector<int>{};
  EXPECT_EQ(got, c.rect);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, AdRegionTest,
    ::testing::Values(
        // As tall as the reference: under the controls, shorter than asked when they reach low.
        RegionCase{"ExactFitRoomy", 540, 960, {0, 0, 540, 960}, 700, 150, 50, {0, 810, 540, 150}},
        RegionCase{"ExactFitTight", 540, 960, {0, 0, 540, 960}, 849, 150, 50, {0, 849, 540, 111}},
        // Taller: the bar below the playfield holds it.
        RegionCase{"TallWindow", 540, 1400, {0, 220, 540, 960}, 1069, 150, 50, {0, 1250, 540, 150}},
        // Wide: the left bar holds it whatever the controls.
        RegionCase{
            "WideWindow", 1200, 700, {403.125f, 0, 393.75f, 700}, 690, 150, 50, {0, 550, 403, 150}},
        // A bar narrower than a banner is no place for one.
        RegionCase{"NarrowBars", 700, 960, {80, 0, 540, 960}, 849, 150, 50, {0, 849, 700, 111}},
        RegionCase{"NoRoom", 540, 960, {0, 0, 540, 960}, 930, 150, 50, {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
