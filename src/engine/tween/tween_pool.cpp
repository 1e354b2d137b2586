/*
 * Recycles tween records by slot and tells the current use of a slot from earlier ones by its
 * generation. Acquire takes a slot and appends an entry to the start-order list; Release bumps the
 * generation, which makes the old handles and the entry stale at once. Stale entries stay in the
 * list until it is compacted or cleared.
 */
#include "engine/tween/tween_pool.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::size_t kInitialCapacity = 64;

}  // namespace

TweenPool& TweenPool::Instance() {
  static TweenPool pool;
  return pool;
}

TweenPool::TweenPool() {
  records_.reserve(kInitialCapacity);
  free_.reserve(kInitialCapacity);
  order_.reserve(kInitialCapacity);
}

std::uint32_t TweenPool::TakeSlot() {
  if (!free_.empty()) {
    std::uint32_t slot = free_.back();
    free_.pop_back();
    return slot;
  }
  // Growth can move the records, so a TweenRecord pointer must not be kept across Acquire.
  records_.emplace_back();
  // Room for every record to be freed, so that freeing never allocates.
  if (free_.capacity() < records_.capacity()) free_.reserve(records_.capacity());
  return static_cast<std::uint32_t>(records_.size() - 1);
}

Tween TweenPool::Acquire() {
  // Tries to make room by dropping stale entries before the list grows. During a step that would
  // shift the indices being walked.
  if (!stepping_ && order_.size() == order_.capacity()) Compact();
  std::uint32_t slot = TakeSlot();
  TweenRecord& r = records_[slot];
  // Carried over the reset below, which would set it back to 1 and let old handles match again.
  std::uint32_t generation = r.generation;
  r = TweenRecord{};
  r.generation = generation;
  order_.push_back({slot, generation});
  return Tween(slot, generation);
}

TweenRecord* TweenPool::Find(Tween handle) {
  return Find(Entry{handle.slot_, handle.generation_});
}

void TweenPool::Release(TweenRecord& record) {
  record.onComplete = nullptr;
  if (++record.generation == 0) record.generation = 1;  // 0 is the empty handle's
  free_.push_back(static_cast<std::uint32_t>(&record - records_.data()));
}

void TweenPool::ReleaseAll() {
  for (std::size_t i = 0; i < order_.size(); ++i) {
    if (TweenRecord* r = Find(order_[i])) Release(*r);
  }
  if (!stepping_) order_.clear();
}

void TweenPool::EndStep() {
  stepping_ = false;
  Compact();
}

void TweenPool::Compact() {
  std::erase_if(order_, [this](Entry e) { return records_[e.slot].generation != e.generation; });
}

}  // namespace engine
