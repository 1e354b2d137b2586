#pragma once
#include <vector>

#include "engine/core/component.h"

namespace engine {
class GameObject;
class UiRect;
}  // namespace engine

class GameMananger;

// The ready screen's map of the tap strips, so that players know where to tap: for each bird in
// play a divider at the left edge of its strip (none for the first) and a marker at the bottom
// of its strip with the bird's picture; the marker also tells when a controller steers that
// bird. Laid out every frame where the controller's strips are, so it follows the window.
class StripGuide : public engine::Cloneable<StripGuide> {
 public:
  struct Strip {
    engine::UiRect* divider = nullptr;
    engine::UiRect* marker = nullptr;
    engine::GameObject* pad = nullptr;  // under the marker: shown while a controller holds it
  };

  GameMananger* gameMananger = nullptr;
  std::vector<Strip> strips;  // one per bird slot, in list order

  void LateUpdate() override;

 private:
  void Place(Strip& strip, int index, int players) const;
};
