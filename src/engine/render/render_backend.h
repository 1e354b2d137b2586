#pragma once

namespace engine {

class Scene;

// Draws a frame of the scene; the headless backend draws nothing.
class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  virtual void Render(Scene& scene) = 0;
};

}  // namespace engine
