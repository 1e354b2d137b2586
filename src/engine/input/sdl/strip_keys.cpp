/*
 * Finds the middle of a player's strip in whole pixels: in a viewport 1000 wide from x 0, player 2
 * of 3 gets 333 + 166 = 499.
 */
#include "engine/input/sdl/strip_keys.h"

namespace engine {

std::optional<Vector2> StripCentre(int number, int players, Rect viewport) {
  if (players <= 0 || number < 1 || number > players) return std::nullopt;
  int strip = static_cast<int>(viewport.width) / players;
  if (strip <= 0) return std::nullopt;
  return Vector2{viewport.x + static_cast<float>((number - 1) * strip + strip / 2),
                 viewport.y + static_cast<float>(static_cast<int>(viewport.height) / 2)};
}

}  // namespace engine
