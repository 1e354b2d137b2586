/*
 * Keeps a list of callbacks and calls them in the order they were added.
 */
#include "engine/runtime/frame_start_hooks.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct Entry {
  int id;
  FrameStartHooks::Hook hook;
};

std::vector<Entry>& Hooks() {
  static std::vector<Entry> hooks;
  return hooks;
}

// Ids only count up, so a removed hook's id is not handed out again.
int nextId = 1;

}  // namespace

int FrameStartHooks::Add(Hook hook) {
  Hooks().push_back({nextId, std::move(hook)});
  return nextId++;
}

void FrameStartHooks::Remove(int id) {
  auto& hooks = Hooks();
  hooks.erase(std::remove_if(hooks.begin(), hooks.end(), [id](const Entry& e) { return e.id == id; }),
              hooks.end());
}

void FrameStartHooks::Run(double realSeconds) {
  // A hook must not call Add or Remove, which would change the vector during this loop.
  for (const Entry& entry : Hooks()) entry.hook(realSeconds);
}

}  // namespace engine
