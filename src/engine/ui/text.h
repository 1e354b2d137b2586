#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/text_alignment.h"

namespace engine {

// A text label drawn inside its object's UiRect; the font size is in reference pixels. An
// outline keeps it readable over a busy picture.
class Text : public Cloneable<Text> {
 public:
  std::string text;  // UTF-8
  int fontSize = 28;
  Color color{0, 0, 0, 1};
  TextAlignment alignment = TextAlignment::MiddleCenter;
  bool bold = false;
  Color outline{0, 0, 0, 0};  // drawn around the glyphs when not transparent
};

}  // namespace engine
