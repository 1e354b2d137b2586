#pragma once
#include <bitset>

#include "engine/input/input.h"

namespace mediation {
class LocalSdk;
}

// The ads' share of the input, taken before the game sees it: while a video
// covers the screen, every event; otherwise a press that an ad on screen takes
// (a banner, a native ad, its close button), with the moves and the release of
// that pointer.
class AdInput {
 public:
  explicit AdInput(mediation::LocalSdk& sdk);  // adds the engine input filter
  AdInput(const AdInput&) = delete;
  AdInput& operator=(const AdInput&) = delete;
  ~AdInput();  // removes it

 private:
  bool Take(const engine::InputEvent& event);

  static constexpr int kPointers = 64;
  mediation::LocalSdk& sdk_;
  int filter_;
  std::bitset<kPointers> pressedOnAd_;  // pointers that went down on an ad and are still down
};
