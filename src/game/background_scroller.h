#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/task.h"

namespace engine {
struct Material;
}

// Slides the texture of the quad on its object at a set speed while its scroll task runs.
class BackgroundScroller : public engine::Cloneable<BackgroundScroller> {
 public:
  engine::Vector2 scrollVelocity;        // texture widths (x) and heights (y) per second
  engine::Material* material = nullptr;  // the quad's own material

  void Awake() override;

  // Starts a scroll task; a second start without a stop runs two and doubles the speed.
  void StartMove();
  void StopMove();  // the offset reached stays
  float Speed() const { return scrollVelocity.x; }

 private:
  engine::Task Move();
};
