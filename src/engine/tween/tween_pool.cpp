#include "engine/tween/tween_pool.h"

#include <algorithm>

#include "engine/core/scene.h"
#include "engine/core/transform.h"

namespace engine {
namespace {

constexpr std::size_t kInitialCapacity = 64;

const void* Driven(const TweenRecord& r) {
  return r.transform ? static_cast<const void*>(r.transform) : static_cast<const void*>(r.group);
}

}  // namespace

TweenPool::TweenPool() {
  records_.reserve(kInitialCapacity);
  free_.reserve(kInitialCapacity);
  order_.reserve(kInitialCapacity);
}

std::uint32_t TweenPool::NewSlot() {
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
  static_cast<TweenState&>(r) = TweenState{};  // its callback went when it was freed
  r.generation = generation;
  r.kind = kind;
  r.transform = transform;
  r.group = group;
  r.firstStep = step_ + 1;
  r.seq = ++nextSeq_;
  order_.push_back({slot, generation});
  Chain({slot, generation}, kind, Driven(r));
  return r;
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
  const Entry last = channels_.Replace(driven, kind, entry);
  if (TweenRecord* before = Listed(last)) {
    before->next = entry;
    records_[entry.slot].prev = last;
  }
}

// From the running tweens only, oldest first: values no tween drives any more drop out.
void TweenPool::RebuildChannels() {
  UnparkAll();
  channels_.Clear(LiveCount());
  for (Entry e : order_) {
    TweenRecord* r = Listed(e);
    if (!r) continue;
    r->next = {};
    r->prev = {};
    const Entry last = channels_.Replace(Driven(*r), r->kind, e);
    if (TweenRecord* before = Listed(last)) {
      before->next = e;
      r->prev = last;
    }
  }
}

TweenRecord* TweenPool::Find(Tween handle) {
  return handle.slot_ < records_.size() ? Listed({handle.slot_, handle.generation_}) : nullptr;
}

void TweenPool::ReleaseAll() {
  ReleaseWhere([](const TweenRecord&) { return true; });
  if (!stepping_) order_.clear();
  for (Cohort& c : cohorts_) {
    c.members.clear();
    spareCohorts_.push_back(std::move(c));
  }
  cohorts_.clear();
  unsettled_ = false;
}

void TweenPool::BeginStep(float deltaTime, float unscaledDeltaTime) {
  if (unsettled_ || structure_ != Scene::structureVersion()) UnparkAll();
  structure_ = Scene::structureVersion();
  AdvanceCohorts(deltaTime, unscaledDeltaTime);
  stepping_ = true;
  ++step_;
  kept_ = 0;
  caughtUp_ = 0;
  walkAt_ = 0;
  walkEnd_ = order_.size();  // later starts wait for the next update
}

bool TweenPool::Park(Entry entry, TweenRecord& r) {
  if (parkingOff_) return false;
  // Most often the cohort of the tween parked last.
  const bool same = lastCohort_ < cohorts_.size() && cohorts_[lastCohort_].firstStep == r.firstStep &&
                    cohorts_[lastCohort_].unscaled == r.unscaled;
  Cohort& c = same ? cohorts_[lastCohort_] : CohortOf(r);
  if (!(c.elapsed == r.elapsed)) return false;  // not timed alike after all
  if (c.head == c.members.size() || !(r.duration < c.members.back().duration)) {
    c.members.push_back({entry, r.duration});  // most often: no shorter than the rest
  } else {
    auto at = std::upper_bound(c.members.begin() + static_cast<std::ptrdiff_t>(c.head),
                               c.members.end(), r.duration,
                               [](float d, const Member& m) { return d < m.duration; });
    c.members.insert(at, Member{entry, r.duration});
  }
  r.parked = true;
  return true;
}

// The cohort of R's first update and clock, a new one (timed as R) when there is none.
TweenPool::Cohort& TweenPool::CohortOf(const TweenRecord& r) {
  auto fits = [&r](const Cohort& c) { return c.firstStep == r.firstStep && c.unscaled == r.unscaled; };
  for (lastCohort_ = 0; lastCohort_ < cohorts_.size(); ++lastCohort_) {
    if (fits(cohorts_[lastCohort_])) return cohorts_[lastCohort_];
  }
  if (spareCohorts_.empty()) {
    cohorts_.emplace_back();
  } else {
    cohorts_.push_back(std::move(spareCohorts_.back()));
    spareCohorts_.pop_back();
  }
  Cohort& c = cohorts_.back();
  c.firstStep = r.firstStep;
  c.unscaled = r.unscaled;
  c.elapsed = c.before = r.elapsed;
  c.head = 0;
  return c;
}

void TweenPool::AdvanceCohorts(float deltaTime, float unscaledDeltaTime) {
  back_.clear();
  for (std::size_t i = 0; i < cohorts_.size();) {
    Cohort& c = cohorts_[i];
    // The same sum each member's own step would make.
    const float elapsed = c.elapsed + (c.unscaled ? unscaledDeltaTime : deltaTime);
    for (; c.head < c.members.size(); ++c.head) {
      const Member& m = c.members[c.head];
      TweenRecord* r = Listed(m.entry);
      if (!r) continue;
      if (!(elapsed >= m.duration)) break;
      r->parked = false;  // it completes in this update, stepped from here
      r->elapsed = c.elapsed;
      back_.push_back(m.entry);
    }
    c.before = c.elapsed;
    c.elapsed = elapsed;
    if (c.head < c.members.size()) {
      ++i;
      continue;
    }
    c.members.clear();
    spareCohorts_.push_back(std::move(c));
    if (i + 1 != cohorts_.size()) cohorts_[i] = std::move(cohorts_.back());
    cohorts_.pop_back();
  }
  if (back_.empty()) return;
  SortBySeq(back_);
  merged_.clear();
  MergeInto(0, order_.size(), back_);
  order_.swap(merged_);
}

void TweenPool::UnparkAll() {
  back_.clear();
  backLater_.clear();
  for (Cohort& c : cohorts_) {
    for (std::size_t i = c.head; i < c.members.size(); ++i) {
      TweenRecord* r = Listed(c.members[i].entry);
      if (!r) continue;
      r->parked = false;
      if (stepping_ && r->seq > walkSeq_) {  // not walked yet in this step
        r->elapsed = c.before;
        backLater_.push_back(c.members[i].entry);
      } else {
        r->elapsed = c.elapsed;
        if (stepping_) r->steppedAt = step_;
        back_.push_back(c.members[i].entry);
      }
    }
    c.members.clear();
    spareCohorts_.push_back(std::move(c));
  }
  cohorts_.clear();
  unsettled_ = false;
  if (back_.empty() && backLater_.empty()) return;
  SortBySeq(back_);
  SortBySeq(backLater_);
  if (!stepping_) {
    merged_.clear();
    MergeInto(0, order_.size(), back_);
    order_.swap(merged_);
    return;
  }
  // The kept entries, the walk's rest and the entries started since, each with its share (the
  // first catch-up of the step: none is caught up yet).
  merged_.clear();
  MergeInto(0, kept_, back_);
  const std::size_t kept = merged_.size();
  MergeInto(walkAt_, walkEnd_, backLater_);
  const std::size_t walkEnd = merged_.size();
  merged_.insert(merged_.end(), order_.begin() + static_cast<std::ptrdiff_t>(walkEnd_), order_.end());
  order_.swap(merged_);
  kept_ = walkAt_ = kept;
  walkEnd_ = walkEnd;
}

void TweenPool::MergeInto(std::size_t from, std::size_t to, const std::vector<Entry>& back) {
  std::size_t b = 0, i = from;
  for (; i < to && b < back.size(); ++i) {
    const TweenRecord* r = Listed(order_[i]);
    if (!r) continue;
    const auto earlier = std::partition_point(
        back.begin() + static_cast<std::ptrdiff_t>(b), back.end(),
        [this, r](Entry e) { return records_[e.slot].seq < r->seq; });
    merged_.insert(merged_.end(), back.begin() + static_cast<std::ptrdiff_t>(b), earlier);
    b = static_cast<std::size_t>(earlier - back.begin());
    merged_.push_back(order_[i]);
  }
  merged_.insert(merged_.end(), back.begin() + static_cast<std::ptrdiff_t>(b), back.end());
  // The rest, ended entries and all, as it was.
  merged_.insert(merged_.end(), order_.begin() + static_cast<std::ptrdiff_t>(i),
                 order_.begin() + static_cast<std::ptrdiff_t>(to));
}

void TweenPool::SortBySeq(std::vector<Entry>& entries) {
  auto before = [this](Entry a, Entry b) { return records_[a.slot].seq < records_[b.slot].seq; };
  if (!std::is_sorted(entries.begin(), entries.end(), before)) {
    std::sort(entries.begin(), entries.end(), before);
  }
}

// Every tween that overwrites a held value has run by now (only a callback could have stopped
// it, and the held values are written before each), so the held values need no writing.
void TweenPool::EndStep() {
  order_.erase(order_.begin() + static_cast<std::ptrdiff_t>(kept_),
               order_.begin() + static_cast<std::ptrdiff_t>(walkEnd_));
  stepping_ = false;
  parkingOff_ = false;
}

// The held tweens are among the kept ones, in start order; nothing has changed what made them
// held since (only a callback could, and each comes after a catch-up). The parked ones come
// back first, and none parks again in this step.
void TweenPool::CatchUp() {
  if (!stepping_) return;  // nothing is held back between updates
  if (!parkingOff_) {
    UnparkAll();
    parkingOff_ = true;
  }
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
