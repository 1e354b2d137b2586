/*
 * Runs RunAuction over a table of source sets with fixed answers and compares the winner, the time
 * taken and the number of sources asked. Waterfall sources are asked one after another from the
 * highest price down, so their times add up until one fills. Bids are all asked side by side, and
 * the total time is the longer of the two parts. A bid wins only if it is above the waterfall's
 * fill or if nothing in the waterfall fills.
 */
#include "mediation/auction.h"

#include <gtest/gtest.h>

#include "mediation/sdk_fixture.h"

using namespace mediation;

namespace {

struct AuctionCase {
  const char* what;
  std::vector<AdSource> sources;
  // The answer at an index belongs to the source at that index, and is listed even for a source
  // that will not be asked.
  std::vector<SourceAnswer> answers;
  // Index into sources as listed, not in the order of asking; -1 when nothing fills.
  int winner;
  double seconds;
  // Counts the bids and those waterfall sources that were reached before a fill.
  int asked;
};

// The slow fill takes longer than any waterfall in the table, so the case using it shows a bid
// deciding the time.
const SourceAnswer kFill{true, 0.5}, kNoFill{false, 0.5}, kSlowFill{true, 2.0};

void PrintTo(const AuctionCase& c, std::ostream* os) { *os << c.what; }

class AuctionTest : public ::testing::TestWithParam<AuctionCase> {};

// In the first case W20 fails after 0.5 s and W10 fills after another 0.5 s: winner 2, 1.0 s, two
// asked, as W5 is never reached. With W30, W20 and B1 the waterfall needs 1.0 s and the bid 0.5 s,
// so the result is 1.0 s and not 1.5 s.
TEST_P(AuctionTest, PicksTheWinnerAndTakesTheAskingTime) {
  const AuctionCase& c = GetParam();
  SCOPED_TRACE(c.what);
  const AuctionResult result = RunAuction(c.sources, c.answers);
  EXPECT_EQ(result.winner, c.winner);
  EXPECT_DOUBLE_EQ(result.seconds, c.seconds);
  EXPECT_EQ(result.asked, c.asked);
}

// Sources: W = waterfall, B = bidding; the number is the eCPM.
INSTANTIATE_TEST_SUITE_P(
    SourceSets, AuctionTest,
    ::testing::Values(
        AuctionCase{
            "the waterfall is asked from its highest price down until one fills",
            {Source("W5", 5, false, 1), Source("W20", 20, false, 1), Source("W10", 10, false, 1)},
            {kFill, kNoFill, kFill},
            2,
            1.0,
            2},
        AuctionCase{"nothing fills",
                    {Source("W5", 5, false, 1), Source("B8", 8, true, 1)},
                    {kNoFill, kNoFill},
                    -1,
                    0.5,
                    2},
        AuctionCase{"a bid below the waterfall's fill loses",
                    {Source("W10", 10, false, 1), Source("B8", 8, true, 1)},
                    {kFill, kFill},
                    0,
                    0.5,
                    2},
        AuctionCase{"a bid above the waterfall's fill wins",
                    {Source("W10", 10, false, 1), Source("B12", 12, true, 1)},
                    {kFill, kSlowFill},
                    1,
                    2.0,
                    2},
        AuctionCase{"a bid equal to the waterfall's fill loses",
                    {Source("B10", 10, true, 1), Source("W10", 10, false, 1)},
                    {kFill, kFill},
                    1,
                    0.5,
                    2},
        AuctionCase{"of equal bids the first listed wins",
                    {Source("B9a", 9, true, 1), Source("B9b", 9, true, 1)},
                    {kFill, kFill},
                    0,
                    0.5,
                    2},
        AuctionCase{"equal waterfall prices are asked in the listed order",
                    {Source("W7a", 7, false, 1), Source("W7b", 7, false, 1)},
                    {kNoFill, kFill},
                    1,
                    1.0,
                    2},
        AuctionCase{
            "a bid wins when the whole waterfall fails, the slowest answer decides",
            {Source("W30", 30, false, 1), Source("W20", 20, false, 1), Source("B1", 1, true, 1)},
            {kNoFill, kNoFill, kFill},
            2,
            1.0,
            3},
        AuctionCase{
            "the highest filled bid is the one compared",
            {Source("B15", 15, true, 1), Source("B25", 25, true, 1), Source("W20", 20, false, 1)},
            {kFill, kNoFill, kFill},
            2,
            0.5,
            3}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

}  // namespace
