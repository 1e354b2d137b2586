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
//
// A held tween that stays held is parked: taken off the start-order list into the cohort of
// the tweens that started with it (the same first update, the same clock), whose one elapsed
// time is each member's, added up bit for bit as each would. A parked tween goes back on the
// list, at its place, for the update in which it completes, and every parked tween does so
// before a completion callback runs in an update and whenever something it rests on may have
// changed (its newer tween ended, a hierarchy changed, an object was destroyed, its clock
// changed), so each update still sees every tween as if it had been stepped.
class TweenPool {
 public:
  using Entry = TweenEntry;  // an entry of the start-order list; stale once its record moved on

  static TweenPool& Instance() {
    static TweenPool pool;
    return pool;
  }

  // A cleared record driving KIND of the TRANSFORM or the GROUP, last in start order.
  TweenRecord& Acquire(TweenKind kind, Transform* transform, CanvasGroup* group);
  Tween HandleOf(const TweenRecord& record) const {
    return Tween(static_cast<std::uint32_t>(&record - records_.data()), record.generation);
  }
  TweenRecord* Find(Tween handle);  // the running tween of HANDLE, or null
  // The running tween of an entry the pool made (of the start order or a chain), or null: its
  // slot exists.
  TweenRecord* Listed(Entry entry) {
    TweenRecord& r = records_[entry.slot];
    return r.generation == entry.generation ? &r : nullptr;
  }
  // Ends the tween; stale handles and entries stay inert.
  void Release(TweenRecord& record) {
    record.onComplete = nullptr;
    if (++record.generation == 0) record.generation = 1;  // 0 is the empty handle's
    free_.push_back(static_cast<std::uint32_t>(&record - records_.data()));
    // A parked tween whose newer tween ends is held back no more. (Its cohort's entry of
    // RECORD, if parked itself, now reads as ended.)
    if (TweenRecord* older = Listed(record.prev); older && older->parked) unsettled_ = true;
  }
  void ReleaseAll();

  std::size_t LiveCount() const { return records_.size() - free_.size(); }

  // While stepping, the start-order list only grows beyond the entries the step walks; the step
  // keeps the entries of the tweens that still run, in order, and drops the rest when it ends.
  void BeginStep(float deltaTime, float unscaledDeltaTime);
  // The next entry of the walk with a running tween (in R), or false at the walk's end.
  bool Next(Entry& entry, TweenRecord*& r) {
    while (walkAt_ < walkEnd_) {
      entry = order_[walkAt_++];
      r = Listed(entry);
      if (r) {
        walkSeq_ = r->seq;
        return true;
      }
    }
    return false;
  }
  void Keep(Entry entry) { order_[kept_++] = entry; }
  // R, just stepped and held back, leaves the list for its cohort; false: keep it listed.
  bool Park(Entry entry, TweenRecord& r);
  void EndStep();
  bool stepping() const { return stepping_; }
  std::uint64_t step() const { return step_; }
  // R's clock changed: its cohort no longer times it.
  void ClockChanged(const TweenRecord& r) {
    if (r.parked) unsettled_ = true;
  }
  // Releases every running tween that MATCH picks, listed or parked.
  template <class Match>
  void ReleaseWhere(Match match) {
    for (std::size_t i = 0; i < order_.size(); ++i) {
      if (TweenRecord* r = Listed(order_[i]); r && match(*r)) Release(*r);
    }
    for (Cohort& c : cohorts_) {
      for (std::size_t i = c.head; i < c.members.size(); ++i) {
        if (TweenRecord* r = Listed(c.members[i].entry); r && match(*r)) Release(*r);
      }
    }
  }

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
  struct Member {
    Entry entry;
    float duration;
  };
  // Parked tweens of one first update and clock, by duration: the first complete first.
  struct Cohort {
    std::uint64_t firstStep = 0;
    bool unscaled = false;
    float elapsed = 0;  // each member's elapsed time
    float before = 0;   // the same before this update's step
    std::vector<Member> members;
    std::size_t head = 0;  // members before it have left
  };

  TweenPool();
  std::uint32_t TakeSlot() {  // a freed record's, else a new one
    if (free_.empty()) return NewSlot();
    std::uint32_t slot = free_.back();
    free_.pop_back();
    return slot;
  }
  std::uint32_t NewSlot();
  void Chain(Entry entry, TweenKind kind, const void* driven);
  void RebuildChannels();
  void Compact();
  Cohort& CohortOf(const TweenRecord& r);
  // Puts every parked tween back on the list; during a step, as if each had been walked up to
  // the tween the walk is at.
  void UnparkAll();
  // The parked tweens due in this update go back on the list; every cohort's clock moves on.
  void AdvanceCohorts(float deltaTime, float unscaledDeltaTime);
  // Appends order_[FROM, TO) with the entries of BACK (in start order) merged in to merged_;
  // entries of ended tweens may drop out.
  void MergeInto(std::size_t from, std::size_t to, const std::vector<Entry>& back);
  void SortBySeq(std::vector<Entry>& entries);

  std::vector<TweenRecord> records_;
  std::vector<std::uint32_t> free_;
  std::vector<Entry> order_;
  TweenChannels channels_;
  std::vector<Cohort> cohorts_;
  std::vector<Cohort> spareCohorts_;  // emptied, their room kept
  std::vector<Entry> back_, backLater_, merged_;
  std::size_t lastCohort_ = 0;
  std::size_t kept_ = 0;
  std::size_t walkAt_ = 0, walkEnd_ = 0;  // the walk's next entry and its end
  std::size_t caughtUp_ = 0;  // the kept entries before it hold nothing back
  std::uint64_t step_ = 0;
  std::uint64_t nextSeq_ = 0;
  std::uint64_t walkSeq_ = 0;  // the start place of the tween the walk is at
  unsigned long long structure_ = 0;  // the scenes' structure version parked tweens rest on
  bool unsettled_ = false;            // something a parked tween rests on changed
  bool parkingOff_ = false;           // for the rest of this step
  bool stepping_ = false;
};

}  // namespace engine
