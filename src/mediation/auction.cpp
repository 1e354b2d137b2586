/*
 * Decides a load from answers that are already known, without waiting. The waterfall and the
 * bidding round are worked out separately, add to one shared count of requests, and then have
 * their winners compared by price. Answers are read by source index, so there must be one for each
 * source.
 */
#include "mediation/auction.h"

#include <algorithm>

namespace mediation {
namespace {

// The first waterfall source that fills, in falling eCPM order; SECONDS gets the time spent.
int RunWaterfall(const std::vector<AdSource>& sources, const std::vector<SourceAnswer>& answers,
                 double& seconds, int& asked) {
  std::vector<int> order;
  for (int i = 0; i < static_cast<int>(sources.size()); ++i) {
    if (!sources[i].bidding) order.push_back(i);
  }
  // The stable sort keeps equal prices in listed order.
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return sources[a].ecpm > sources[b].ecpm; });
  for (int i : order) {
    ++asked;
    // A source that does not fill still costs its time: a miss of 0.3 and a fill of 0.4 make 0.7
    // seconds.
    seconds += answers[i].latency;
    if (answers[i].fills) return i;
  }
  return -1;
}

// The best filled bid; SECONDS gets the time of the slowest bidder.
int RunBidding(const std::vector<AdSource>& sources, const std::vector<SourceAnswer>& answers,
               double& seconds, int& asked) {
  int best = -1;
  for (int i = 0; i < static_cast<int>(sources.size()); ++i) {
    if (!sources[i].bidding) continue;
    ++asked;
    seconds = std::max(seconds, answers[i].latency);
    if (answers[i].fills && (best < 0 || sources[i].ecpm > sources[best].ecpm)) best = i;
  }
  return best;
}

}  // namespace

AuctionResult RunAuction(const std::vector<AdSource>& sources,
                         const std::vector<SourceAnswer>& answers) {
  AuctionResult result;
  double waterfallSeconds = 0, biddingSeconds = 0;
  const int waterfall = RunWaterfall(sources, answers, waterfallSeconds, result.asked);
  const int bid = RunBidding(sources, answers, biddingSeconds, result.asked);
  // Both rounds run side by side, so the longer one sets the time.
  result.seconds = std::max(waterfallSeconds, biddingSeconds);
  if (bid >= 0 && (waterfall < 0 || sources[bid].ecpm > sources[waterfall].ecpm)) {
    result.winner = bid;
  } else {
    result.winner = waterfall;
  }
  return result;
}

}  // namespace mediation
