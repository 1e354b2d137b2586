#pragma once
#include <functional>
#include <vector>

#include "engine/input/input.h"

namespace engine {

// Code that sees the raw input of a frame before anything else: a filter that
// returns true takes the event, which then reaches neither the input state nor
// the scene. Main thread.
class InputFilters {
 public:
  using Filter = std::function<bool(const InputEvent& event)>;
  // Filters run in the order added; the handle is for Remove.
  static int Add(Filter filter);
  static void Remove(int handle);
  // Frame loop: drops from EVENTS what a filter takes. Allocates nothing.
  static void Apply(std::vector<InputEvent>& events);
};

}  // namespace engine
