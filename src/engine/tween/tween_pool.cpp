#include "engine/tween/tween_pool.h"

#include <algorithm>

#include "engine/core/transform.h"

namespace engine {
namespace {

constexpr std::size_t kInitialCapacity = 64;

const void* Driven(const TweenRecord& r) {
  return r.transform ? static_cast<const void*>(r.transform) : static_cast<const void*>(r.group);
}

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
  records_.emplace_back();
  // Room for every record to be freed, so that freeing never allocates.
  if (free_.capacity() < records_.capacity()) free_.reserve(records_.capacity());
  return static_cast<std::uint32_t>(records_.size() - 1);
}

TweenRecord& TweenPool::Acquire(TweenKind kind, Transform* transform, CanvasGroup* group) {
  if (!stepping_ && order_.size() == order_.capacity()) Compact();
  std::uint32_t slot = TakeSlot();
  TweenRecord& r = records_[slot];
  std::uint32_t generation = r.generation;
  r = TweenRecord{};  // its callback went when it was freed: nothing of it is left to free
  r.generation = generation;
  r.kind = kind;
  r.transform = transform;
  r.group = group;
  r.firstStep = step_ + 1;
  order_.push_back({slot, generation});
  Chain({slot, generation}, kind, Driven(r));
  return r;
}

Tween TweenPool::HandleOf(const TweenRecord& record) const {
  return Tween(static_cast<std::uint32_t>(&record - records_.data()), record.generation);
}

// The tween becomes the newest of its value, and the one newest before it points at it.
void TweenPool::Chain(Entry entry, TweenKind kind, const void* driven) {
  if (channels_.halfFull()) {
    if (!stepping_) {
      RebuildChannels();  // ENTRY is in the start order already, so it is chained there
      return;
    }
    channels_.Grow();  // the start order is being walked: it cannot be read in order now
  }
  if (TweenRecord* before = Listed(channels_.Replace(driven, kind, entry))) before->next = entry;
}

// From the running tweens only, oldest first: values no tween drives any more drop out.
void TweenPool::RebuildChannels() {
  channels_.Clear(LiveCount());
  for (Entry e : order_) {
    TweenRecord* r = Listed(e);
    if (!r) continue;
    r->next = {};
    if (TweenRecord* before = Listed(channels_.Replace(Driven(*r), r->kind, e))) before->next = e;
  }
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
    if (TweenRecord* r = Listed(order_[i])) Release(*r);
  }
  if (!stepping_) order_.clear();
}

void TweenPool::BeginStep() {
  stepping_ = true;
  ++step_;
  kept_ = 0;
  caughtUp_ = 0;
}

// Every tween that overwrites a held value has run by now (only a callback could have stopped
// it, and the held values are written before each), so the held values need no writing.
void TweenPool::EndStep(std::size_t walked) {
  order_.erase(order_.begin() + static_cast<std::ptrdiff_t>(kept_),
               order_.begin() + static_cast<std::ptrdiff_t>(walked));
  stepping_ = false;
}

// The held tweens are among the kept ones, in start order; nothing has changed what made them
// held since (only a callback could, and each comes after a catch-up).
void TweenPool::CatchUp() {
  if (!stepping_) return;  // nothing is held back between updates
  for (; caughtUp_ < kept_; ++caughtUp_) {
    TweenRecord* r = Listed(order_[caughtUp_]);
    if (!r || !Overwritten(*r)) continue;
    if (Listed(r->next)->steppedAt != step_) Advance(*r, r->elapsed / r->duration);
  }
}

void TweenPool::Compact() {
  std::erase_if(order_, [this](Entry e) { return !Listed(e); });
}

}  // namespace engine
