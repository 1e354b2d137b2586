#include "engine/core/random.h"

#include <chrono>
#include <random>

namespace engine {
namespace {

struct Source {
  Random::Position position{
      static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()), 0};
  std::mt19937_64 engine{position.seed};

  std::uint64_t operator()() {
    ++position.draws;
    return engine();
  }
};

Source& Generator() {
  static Source source;
  return source;
}

// Uniform in [0, span), span > 0, by our own arithmetic on the generator's output (which the
// standard fixes) rather than a standard distribution (which every library draws its own way):
// the draws that would make low values likelier are thrown away.
std::uint64_t Below(std::uint64_t span) {
  const std::uint64_t rejected = (0 - span) % span;  // 2^64 mod span
  std::uint64_t draw = Generator()();
  while (draw < rejected) draw = Generator()();
  return draw % span;
}

}  // namespace

void Random::Seed(std::uint64_t seed) { Restore({seed, 0}); }

Random::Position Random::Tell() { return Generator().position; }

void Random::Restore(Position position) {
  Source& source = Generator();
  source.engine.seed(position.seed);
  source.engine.discard(position.draws);
  source.position = position;
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  const auto span =
      static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  return static_cast<int>(minInclusive + static_cast<std::int64_t>(Below(span)));
}

float Random::Range(float minInclusive, float maxInclusive) {
  if (maxInclusive <= minInclusive) return minInclusive;
  // 2^24 + 1 evenly spaced steps so that both ends can come out.
  constexpr std::uint32_t kSteps = 1u << 24;
  double t = static_cast<double>(Below(kSteps + 1)) / kSteps;
  return static_cast<float>(minInclusive + (maxInclusive - minInclusive) * t);
}

}  // namespace engine
