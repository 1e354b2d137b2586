#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/text_alignment.h"

namespace engine {

// Text in the world, placed on its object's position and scaled with it; drawn among the world's
// renderers by sorting order.
class TextMesh : public Cloneable<TextMesh> {
 public:
  static constexpr Drawn kDrawnAs = Drawn::Text;
  std::string text;   // UTF-8
  float size = 0.5f;  // line height, world units
  Color color;
  TextAlignment alignment = TextAlignment::MiddleCenter;  // of the text around the position
  int sortingOrder = 0;
};

}  // namespace engine
