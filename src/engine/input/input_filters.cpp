/*
 * Keeps one process-wide list of filters, built on first use, and runs each input event through
 * it. Apply erases the events that Taken reports and keeps the others in order.
 */
#include "engine/input/input_filters.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

struct Registered {
  int handle;
  InputFilters::Filter filter;
};

struct Registry {
  std::vector<Registered> filters;
  int lastHandle = 0;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

bool Taken(const InputEvent& event) {
  for (const Registered& r : TheRegistry().filters) {
    // The first filter that takes an event ends the search, so filters added later do not see it.
    if (r.filter(event)) return true;
  }
  return false;
}

}  // namespace

int InputFilters::Add(Filter filter) {
  Registry& registry = TheRegistry();
  // The counter only grows, so a removed filter's handle is not given out again.
  registry.filters.push_back({++registry.lastHandle, std::move(filter)});
  return registry.lastHandle;
}

void InputFilters::Remove(int handle) {
  std::erase_if(TheRegistry().filters,
                [handle](const Registered& r) { return r.handle == handle; });
}

void InputFilters::Apply(std::vector<InputEvent>& events) {
  if (TheRegistry().filters.empty()) return;
  std::erase_if(events, Taken);
}

}  // namespace engine
