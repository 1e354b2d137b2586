#pragma once

namespace engine {

// Easing curves over a tween's progress.
enum class Ease { Linear, InQuad, OutQuad, InOutQuart, OutQuart };

// The eased progress for a raw progress T in [0, 1]; 0 at 0 and 1 at 1.
float Eased(Ease ease, float t);

}  // namespace engine
