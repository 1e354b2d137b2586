#pragma once
#include <cstdint>

namespace engine {

// The engine's one random generator.
class Random {
 public:
  static void Seed(std::uint64_t seed);
  // Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  // Uniform float in [minInclusive, maxInclusive], both ends reachable.
  static float Range(float minInclusive, float maxInclusive);
};

}  // namespace engine
