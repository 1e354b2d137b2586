/*
 * Maps raw tween progress to eased progress with polynomial curves, without clamping t.
 */
#include "engine/tween/ease.h"

namespace engine {

float Eased(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return t * (2 - t);
    // The halves meet at t = 0.5, where both 8 * 0.0625 and 1 - 8 * 0.0625 give 0.5.
    case Ease::InOutQuart: {
      if (t < 0.5f) return 8 * t * t * t * t;
      float u = t - 1;
      return 1 - 8 * u * u * u * u;
    }
    case Ease::OutQuart: {
      float u = t - 1;
      return 1 - u * u * u * u;
    }
  }
  return t;
}

}  // namespace engine
