#pragma once
#include <string>

namespace engine {

// A named sound; the audio backend resolves the name. An empty name is no clip.
struct AudioClip {
  std::string name;
  float length = 0;  // seconds

  bool empty() const { return name.empty(); }
  bool operator==(const AudioClip&) const = default;
};

}  // namespace engine
