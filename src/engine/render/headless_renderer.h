#pragma once
#include "engine/render/render_backend.h"

namespace engine {

// Draws nothing; counts the frames it was asked to draw.
class HeadlessRenderer : public RenderBackend {
 public:
  void Render(Scene&) override { ++frames_; }
  long long framesRendered() const { return frames_; }

 private:
  long long frames_ = 0;
};

}  // namespace engine
