#pragma once
#include <optional>

#include "engine/core/math.h"
#include "engine/render/rect.h"

namespace engine {

// Where the key of bird NUMBER (1-based) taps: the middle of its tap strip when PLAYERS strips
// of equal whole-pixel width split the VIEWPORT (window pixels) from its left; nothing when that
// bird is not in play.
std::optional<Vector2> StripCentre(int number, int players, Rect viewport);

}  // namespace engine
