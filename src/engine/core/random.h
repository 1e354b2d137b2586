#pragma once
#include <cstdint>

namespace engine {

// The engine's one random generator.
class Random {
 public:
  // Where the generator stands: its seed and the raw draws taken since.
  struct Position {
    std::uint64_t seed = 0;
    std::uint64_t draws = 0;
    bool operator==(const Position&) const = default;
  };

  static void Seed(std::uint64_t seed);
  static Position Tell();
  // Back to POSITION: the same draws follow as followed there.
  static void Restore(Position position);
  // Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  // Uniform float in [minInclusive, maxInclusive], both ends reachable.
  static float Range(float minInclusive, float maxInclusive);
};

}  // namespace engine
