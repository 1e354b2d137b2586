#include "engine/tween/tween_channels.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::size_t kInitialSlots = 64;

std::size_t SlotOf(const void* driven, TweenKind kind, std::size_t mask) {
  auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(driven));
  bits = (bits ^ static_cast<std::uint64_t>(kind)) * 0x9E3779B97F4A7C15ull;
  return static_cast<std::size_t>(bits >> 32) & mask;
}

}  // namespace

TweenChannels::TweenChannels() : slots_(kInitialSlots) {}

TweenEntry TweenChannels::Replace(const void* driven, TweenKind kind, TweenEntry newest) {
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = SlotOf(driven, kind, mask);; i = (i + 1) & mask) {
    Slot& s = slots_[i];
    if (!s.driven) {
      s = {driven, kind, newest};
      ++used_;
      return {};
    }
    if (s.driven == driven && s.kind == kind) {
      TweenEntry before = s.newest;
      s.newest = newest;
      return before;
    }
  }
}

void TweenChannels::Clear(std::size_t values) {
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
  for (const Slot& s : old) {
    if (s.driven) Replace(s.driven, s.kind, s.newest);
  }
}

}  // namespace engine
