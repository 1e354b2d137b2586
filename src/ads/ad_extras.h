#pragma once
#include "mediation/ad_types.h"

// The local extras passed with every rewarded, interstitial and full-screen
// load: fixed texts, not the player's id.
inline mediation::Extras UserExtras() {
  return {{"UserId", "test_user_id"}, {"UserExtraData", "test_user_extra_data"}};
}
