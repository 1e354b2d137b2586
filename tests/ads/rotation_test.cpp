#include <algorithm>

#include "ads/ads_fixture.h"
#include "ads/mediation_ads.h"
#include "ads/sdk_manager.h"
#include "engine/ui/text.h"

namespace ads_test {
namespace {

struct RotationCase {
  const char* name;
  std::vector<std::string> list;
};

class RotationTest : public AdsTest, public ::testing::WithParamInterface<RotationCase> {};

// Whatever the random start r: the manager shows list[r], the controller loads list[r + 1]
// first, and every closed video moves one further.
TEST_P(RotationTest, ShowsItsRandomStartLoadsTheNextAndWalksOnAfterEveryClose) {
  const std::vector<std::string>& list = GetParam().list;
  AdObjects o;
  LoadBuilt("rotation", [&](engine::Scene& s) { o = BuildAdObjects(s, {.rotation = list}); });
  const auto start = std::find(list.begin(), list.end(), o.adIndexText->text);
  ASSERT_NE(start, list.end()) << o.adIndexText->text;
  const std::size_t n = list.size();
  std::size_t at = static_cast<std::size_t>(start - list.begin());
  EXPECT_EQ(o.ads->mPlacementId_rewardvideo, list[(at + 1) % n]);
  ++at;
  for (std::size_t close = 0; close < n + 1; ++close) {
    o.manager->RandomNextAdid();  // what every closed video does
    at = (at + 1) % n;
    EXPECT_EQ(o.adIndexText->text, list[at]) << "after close " << close;
    EXPECT_EQ(o.manager->RewardAdid(), list[at]);
    EXPECT_EQ(o.ads->mPlacementId_rewardvideo, list[at]);
  }
}

INSTANTIATE_TEST_SUITE_P(Lists, RotationTest,
                         ::testing::Values(RotationCase{"ThreeIds", {kX, kY, kZ}},
                                           RotationCase{"OneId", {kY}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A second controller over the same ad manager (as the classic facade's is) draws once more from
// the rotation when it starts: the walk skips that id, and the shown id stays the loaded one.
TEST_F(AdsTest, ASecondControllerMovesTheRotationOnAndTheShownIdStaysTheLoadedOne) {
  const std::vector<std::string> list = {kX, kY, kZ};
  AdObjects o;
  MediationAds* other = nullptr;
  LoadBuilt("two", [&](engine::Scene& s) {
    o = BuildAdObjects(s, {.rotation = list});
    other = &AddRewardedController(s, {});
  });
  const auto start = std::find(list.begin(), list.end(), o.adIndexText->text);
  ASSERT_NE(start, list.end()) << o.adIndexText->text;
  const std::size_t at = static_cast<std::size_t>(start - list.begin());
  EXPECT_EQ(o.ads->mPlacementId_rewardvideo, list[(at + 1) % 3]);
  EXPECT_EQ(other->mPlacementId_rewardvideo, list[(at + 2) % 3]);
  for (std::size_t close = 0; close < 3; ++close) {
    o.manager->RandomNextAdid();
    EXPECT_EQ(o.adIndexText->text, list[(at + 3 + close) % 3]) << "after close " << close;
    EXPECT_EQ(o.ads->mPlacementId_rewardvideo, o.adIndexText->text);
  }
}

TEST_F(AdsTest, AnEmptyRotationLeavesTheControllerWithoutAnId) {
  AdObjects o;
  LoadBuilt("empty", [&](engine::Scene& s) { o = BuildAdObjects(s, {.rotation = {}}); });
  EXPECT_EQ(o.ads->mPlacementId_rewardvideo, "");
  EXPECT_EQ(o.manager->RewardAdid(), "");
  o.manager->RandomNextAdid();
  EXPECT_EQ(o.adIndexText->text, "");
}

}  // namespace
}  // namespace ads_test
