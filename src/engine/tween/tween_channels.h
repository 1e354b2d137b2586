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
  TweenEntry Replace(const void* driven, TweenKind kind, TweenEntry newest);
  // Forgets every value; at least VALUES of them fit before the table is half full.
  void Clear(std::size_t values);
  void Grow();  // twice the room, every value kept
  bool halfFull() const { return 2 * used_ >= slots_.size(); }
  std::size_t size() const { return used_; }

 private:
  struct Slot {
    const void* driven = nullptr;  // none: the slot is free
    TweenKind kind = TweenKind::MoveX;
    TweenEntry newest;
  };

  std::vector<Slot> slots_;  // a power of two of them
  std::size_t used_ = 0;
};

}  // namespace engine
