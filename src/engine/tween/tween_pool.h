#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/tween/tween_record.h"

namespace engine {

// The records of every tween, recycled, and the running tweens in start order. Once the pool
// has grown to the number of tweens that run at a time, starting and ending tweens allocates
// nothing.
class TweenPool {
 public:
  // An entry of the start-order list; it is stale once its record's generation moved on.
  struct Entry {
    std::uint32_t slot;
    std::uint32_t generation;
  };

  static TweenPool& Instance();

  // A cleared record, last in start order, and its handle.
  Tween Acquire();
  TweenRecord* Find(Tween handle);  // the running tween of HANDLE, or null
  TweenRecord* Find(Entry entry) {  // the running tween of ENTRY, or null
    if (entry.slot >= records_.size()) return nullptr;
    TweenRecord& r = records_[entry.slot];
    return r.generation == entry.generation ? &r : nullptr;
  }
  void Release(TweenRecord& record);  // ends the tween; stale handles and entries stay inert
  void ReleaseAll();

  std::size_t EntryCount() const { return order_.size(); }
  Entry EntryAt(std::size_t i) const { return order_[i]; }
  std::size_t LiveCount() const { return records_.size() - free_.size(); }

  // While stepping, the start-order list only grows (the step walks it by index); stale
  // entries are dropped when the step ends.
  void BeginStep() { stepping_ = true; }
  void EndStep();
  bool stepping() const { return stepping_; }

 private:
  TweenPool();
  std::uint32_t TakeSlot();
  void Compact();

  std::vector<TweenRecord> records_;
  std::vector<std::uint32_t> free_;
  std::vector<Entry> order_;
  bool stepping_ = false;
};

}  // namespace engine
