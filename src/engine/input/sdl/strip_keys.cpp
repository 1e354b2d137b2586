/*
 * Computes a strip's middle in whole pixels: 3 players on 100 x 50 give strips 33 wide, and bird 2
 * gets (49, 25).
 */
#include "engine/input/sdl/strip_keys.h"

namespace engine {

std::optional<Vector2> StripCentre(int number, int players, int width, int height) {
  if (players <= 0 || number < 1 || number > players) return std::nullopt;
  int strip = width / players;
  // More players than pixels leave no strip to tap.
  if (strip <= 0) return std::nullopt;
  return Vector2{static_cast<float>((number - 1) * strip + strip / 2), static_cast<float>(height / 2)};
}

}  // namespace engine
