// Without rotation the rewarded placement never moves: a closed video keeps the typed id, the
// default id or the controller's own.
#include "ads/ads_fixture.h"
#include "ads/mediation_ads.h"
#include "ads/sdk_manager.h"
#include "engine/prefs/prefs_store.h"
#include "engine/ui/text.h"

namespace ads_test {
namespace {

const std::string kTyped = "b00000000000a9";

struct FixedCase {
  const char* name;
  bool isEditAdid, isRandomAdId;
  std::string stored;  // "DiyAdId" at start-up; none when empty
  std::string id;      // the id in use throughout
};

class FixedPlacementTest : public AdsTest, public ::testing::WithParamInterface<FixedCase> {};

// The rotation list [Y, Z] holds neither the default id X nor the typed one, so any draw from
// it shows.
TEST_P(FixedPlacementTest, ClosedVideosLeaveTheIdWhereItStarted) {
  const FixedCase& c = GetParam();
  if (!c.stored.empty()) engine::Prefs::SetString("DiyAdId", c.stored);
  AdObjects o;
  LoadBuilt("fixed", [&](engine::Scene& s) {
    o = BuildAdObjects(
        s, {.isEditAdid = c.isEditAdid, .isRandomAdId = c.isRandomAdId, .rotation = {kY, kZ}});
  });
  EXPECT_EQ(o.adIndexText->text, c.id);
  EXPECT_EQ(o.ads->mPlacementId_rewardvideo, c.id);
  for (int close = 0; close < 3; ++close) {
    o.manager->RandomNextAdid();  // what every closed video does
    EXPECT_EQ(o.adIndexText->text, c.id) << "after close " << close;
    EXPECT_EQ(o.manager->RewardAdid(), c.id);
    EXPECT_EQ(o.ads->mPlacementId_rewardvideo, c.id);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Modes, FixedPlacementTest,
    ::testing::Values(FixedCase{"ControllersOwnIdWithRotationOff", false, false, "", kX},
                      FixedCase{"DefaultIdInCustomMode", true, true, "", kX},
                      FixedCase{"TypedIdInCustomMode", true, true, kTyped, kTyped},
                      FixedCase{"TypedIdWithRotationOff", true, false, kTyped, kTyped}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ads_test
