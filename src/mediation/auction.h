#pragma once
#include <vector>

#include "mediation/ad_config.h"

/// One load of a placement: which of its ad sources wins, and how long the asking takes.
namespace mediation {

/// What one source answers to a request: whether it fills, and after how many seconds.
struct SourceAnswer {
  bool fills = false;
  double latency = 0;
};

struct AuctionResult {
  int winner = -1;     // index into the sources, -1 when none filled
  double seconds = 0;  // until the load is decided
  int asked = 0;       // sources that received a request
};

/// Bidding sources are asked at once; waterfall sources one after another in falling eCPM order
/// (equal prices in the listed order) until one fills. The highest filled bid wins when it is
/// above the waterfall's fill; an equal bid loses to the waterfall. Among equal bids the first
/// listed wins. ANSWERS holds one answer per source.
AuctionResult RunAuction(const std::vector<AdSource>& sources,
                         const std::vector<SourceAnswer>& answers);

}  // namespace mediation
