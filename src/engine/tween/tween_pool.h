#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/transform.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_channels.h"
#include "engine/tween/tween_record.h"

namespace engine {

// The records of every tween, recycled, and the running tweens in start order. Once the pool
// has grown to the number of tweens that run at a time, starting and ending tweens allocates
// nothing.
//
// A step may hold back the value of a tween that a newer tween on the same value overwrites
// later in that step; the held values are written before any completion callback runs and at
// the end of the step, wherever the newer tween has not written yet, so nothing can tell.
class TweenPool {
 public:
  using Entry = TweenEntry;  // an entry of the start-order list; stale once its record moved on

  static TweenPool& Instance();

  // A cleared record driving KIND of the TRANSFORM or the GROUP, last in start order.
  TweenRecord& Acquire(TweenKind kind, Transform* transform, CanvasGroup* group);
  Tween HandleOf(const TweenRecord& record) const;
  TweenRecord* Find(Tween handle);  // the running tween of HANDLE, or null
  TweenRecord* Find(Entry entry) {  // the running tween of ENTRY, or null
    if (entry.slot >= records_.size()) return nullptr;
    TweenRecord& r = records_[entry.slot];
    return r.generation == entry.generation ? &r : nullptr;
  }
  // Find for an entry the pool made (of the start order or a chain): its slot exists.
  TweenRecord* Listed(Entry entry) {
    TweenRecord& r = records_[entry.slot];
    return r.generation == entry.generation ? &r : nullptr;
  }
  void Release(TweenRecord& record);  // ends the tween; stale handles and entries stay inert
  void ReleaseAll();

  std::size_t EntryCount() const { return order_.size(); }
  Entry EntryAt(std::size_t i) const { return order_[i]; }
  std::size_t LiveCount() const { return records_.size() - free_.size(); }

  // While stepping, the start-order list only grows (the step walks it by index); the step
  // keeps the entries of the tweens that still run, in order, and drops the rest when it ends.
  void BeginStep();
  void Keep(Entry entry) { order_[kept_++] = entry; }
  void EndStep(std::size_t walked);  // WALKED: the entries the step went through
  bool stepping() const { return stepping_; }
  std::uint64_t step() const { return step_; }

  // R's value is written later in this step by a newer tween, so it is held back (not written
  // now). Only rotations of unparented transforms and fades: their written value depends on
  // nothing but the tween, so writing it later gives the same result.
  bool Overwritten(const TweenRecord& r) {
    const TweenRecord* next = Listed(r.next);
    if (!next || next->firstStep > step_) return false;
    return r.kind == TweenKind::Fade || (r.kind == TweenKind::Rotate && !r.transform->parent());
  }
  // Writes the values held back since the last catch-up that no newer tween has written yet.
  void CatchUp();

 private:
  TweenPool();
  std::uint32_t TakeSlot();
  void Chain(Entry entry, TweenKind kind, const void* driven);
  void RebuildChannels();
  void Compact();

  std::vector<TweenRecord> records_;
  std::vector<std::uint32_t> free_;
  std::vector<Entry> order_;
  TweenChannels channels_;
  std::size_t kept_ = 0;
  std::size_t caughtUp_ = 0;  // the kept entries before it hold nothing back
  std::uint64_t step_ = 0;
  bool stepping_ = false;
};

}  // namespace engine
