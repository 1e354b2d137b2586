#pragma once
#include <map>
#include <optional>

namespace engine {

// Gives each finger on the screen a pointer number while it is down: the smallest one free, so
// a finger that touches while no other is down is the primary pointer 0.
class FingerPointers {
 public:
  int Down(long long finger);                     // a finger already down keeps its number
  std::optional<int> Find(long long finger) const;
  std::optional<int> Up(long long finger);        // frees its number

 private:
  std::map<long long, int> pointers_;
};

}  // namespace engine
