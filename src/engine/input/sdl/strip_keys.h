#pragma once
#include <optional>

#include "engine/core/math.h"

namespace engine {

// Where the key of bird NUMBER (1-based) taps: the middle of its tap strip when PLAYERS strips
// of equal whole-pixel width split a WIDTH x HEIGHT screen from the left; nothing when that
// bird is not in play.
std::optional<Vector2> StripCentre(int number, int players, int width, int height);

}  // namespace engine
