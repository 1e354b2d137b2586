/*
 * Maps finger ids to small pointer numbers, which Down hands out, Find looks up and Up returns
 * while freeing them.
 */
#include "engine/input/sdl/finger_pointers.h"

#include <set>

namespace engine {

int FingerPointers::Down(long long finger) {
  if (std::optional<int> known = Find(finger)) return *known;
  std::set<int> taken;
  for (const auto& [id, pointer] : pointers_) taken.insert(pointer);
  // With 0 and 2 taken the search stops at 1, so gaps are filled first.
  int pointer = 0;
  while (taken.count(pointer)) ++pointer;
  pointers_[finger] = pointer;
  return pointer;
}

std::optional<int> FingerPointers::Find(long long finger) const {
  auto it = pointers_.find(finger);
  return it == pointers_.end() ? std::nullopt : std::optional(it->second);
}

std::optional<int> FingerPointers::Up(long long finger) {
  std::optional<int> pointer = Find(finger);
  pointers_.erase(finger);
  return pointer;
}

}  // namespace engine
