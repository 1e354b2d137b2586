/*
 * Sizes the probe table, whose slot count stays a power of two because lookups wrap with a mask.
 */
#include "engine/tween/tween_channels.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::size_t kInitialSlots = 64;

}  // namespace

TweenChannels::TweenChannels() : slots_(kInitialSlots) {}

void TweenChannels::Clear(std::size_t values) {
  // For 40 values 64 < 82, so it doubles to 128; it never shrinks.
  std::size_t size = slots_.size();
  while (size < 2 * values + 2) size *= 2;
  if (size != slots_.size()) {
    slots_.assign(size, Slot{});
  } else {
    std::fill(slots_.begin(), slots_.end(), Slot{});
  }
  used_ = 0;
}

void TweenChannels::Grow() {
  std::vector<Slot> old(slots_.size() * 2);
  old.swap(slots_);
  used_ = 0;
  // A slot depends on the mask, so each entry is placed anew.
  for (const Slot& s : old) {
    if (s.driven) Replace(s.driven, s.kind, s.newest);
  }
}

}  // namespace engine
