#pragma once
#include "engine/input/input.h"
#include "mediation/local_sdk.h"

namespace engine {
class SdlRenderer;
struct DrawContext;
}  // namespace engine

// The run's ads in the window: drawn over the game every frame, and a press on the close
// button of a full-screen video closes it. Main thread; lives with the window.
class WindowAds {
 public:
  explicit WindowAds(engine::SdlRenderer& renderer);  // sets its overlay, adds an input filter
  WindowAds(const WindowAds&) = delete;
  WindowAds& operator=(const WindowAds&) = delete;
  ~WindowAds();  // takes both back

 private:
  void Draw(const engine::DrawContext& context);
  bool TakeClose(const engine::InputEvent& event);

  engine::SdlRenderer& renderer_;
  mediation::AdOverlay overlay_;  // reused frame after frame
  int filter_;
  int closingPointer_ = -1;               // went down on a close button, not yet up
};
