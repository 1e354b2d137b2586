#pragma once

namespace engine {

// Easing curves over a tween's progress.
enum class Ease { Linear, InQuad, OutQuad, InOutQuart, OutQuart };

// The eased progress for a raw progress T in [0, 1]; 0 at 0 and 1 at 1.
inline float Eased(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return t * (2 - t);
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
