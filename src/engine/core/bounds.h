/*
 * Stores a box as its centre and full size, and works out half-sizes and corners on each call, so
 * they cannot go stale.
 */
#pragma once
#include "engine/core/math.h"

namespace engine {

// A world-space axis-aligned box.
struct Bounds {
  Vector3 center{};
  Vector3 size{};

  Vector3 extents() const { return size * 0.5f; }
  Vector3 min() const { return center - extents(); }
  Vector3 max() const { return center + extents(); }
  bool operator==(const Bounds&) const = default;
};

}  // namespace engine
