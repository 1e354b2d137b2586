#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/tween/tween_record.h"

namespace engine {

// The newest tween of each driven value (a transform's rotation, a group's alpha, ...), so that
// an older tween on the same value can tell that a newer one writes after it. Open addressing
// over a table that grows only with the number of values driven at once; an entry whose tween
// has ended reads as none.
class TweenChannels {
 public:
  TweenChannels();

  // The newest tween of the value of DRIVEN and KIND so far (maybe ended), replaced by NEWEST.
  TweenEntry Replace(const void* driven, TweenKind kind, TweenEntry newest) {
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
  // Forgets every value; at least VALUES of them fit before the table is half full.
  void Clear(std::size_t values);
  void Grow();  // twice the room, every value kept
  bool halfFull() const { return 2 * used_ >= slots_.size(); }

 private:
  struct Slot {
    const void* driven = nullptr;  // none: the slot is free
    TweenKind kind = TweenKind::MoveX;
    TweenEntry newest;
  };

  static std::size_t SlotOf(const void* driven, TweenKind kind, std::size_t mask) {
    auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(driven));
    bits = (bits ^ static_cast<std::uint64_t>(kind)) * 0x9E3779B97F4A7C15ull;
    return static_cast<std::size_t>(bits >> 32) & mask;
  }

  std::vector<Slot> slots_;  // a power of two of them
  std::size_t used_ = 0;
};

}  // namespace engine
