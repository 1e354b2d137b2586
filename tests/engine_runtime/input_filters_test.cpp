#include "engine/input/input_filters.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/input/input.h"

using namespace engine;

namespace {

using Kind = InputEvent::Kind;

// Removes its filter when the test ends, pass or fail: the registry outlives every test.
struct ScopedFilter {
  explicit ScopedFilter(InputFilters::Filter filter)
      : handle(InputFilters::Add(std::move(filter))) {}
  ~ScopedFilter() { InputFilters::Remove(handle); }
  int handle;
};

std::vector<Kind> Kinds(const std::vector<InputEvent>& events) {
  std::vector<Kind> kinds;
  for (const InputEvent& e : events) kinds.push_back(e.kind);
  return kinds;
}

}  // namespace

TEST(InputFiltersTest, ATakenEventReachesNeitherLaterFiltersNorTheFrameNorTheInputState) {
  Input::Reset();
  ScopedFilter pressesOnTheLeft(
      [](const InputEvent& e) { return e.kind == Kind::PointerDown && e.position.x < 100; });
  std::vector<Kind> seenSecond;
  ScopedFilter keys([&](const InputEvent& e) {
    seenSecond.push_back(e.kind);
    return e.kind == Kind::KeyDown;
  });

  Input::Push({Kind::PointerDown, 0, {50, 10}});     // taken by the first
  Input::Push({Kind::KeyDown, 0, {}, Key::Return});  // taken by the second
  Input::Push({Kind::PointerMove, 0, {300, 20}});
  Input::Push({Kind::PointerUp, 0, {300, 20}});
  const std::vector<InputEvent>& frame = Input::BeginFrame();

  EXPECT_EQ(Kinds(frame), (std::vector<Kind>{Kind::PointerMove, Kind::PointerUp}));
  EXPECT_EQ(seenSecond, (std::vector<Kind>{Kind::KeyDown, Kind::PointerMove, Kind::PointerUp}));
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_FALSE(Input::GetKeyDown(Key::Return));
  EXPECT_EQ(Input::mousePosition().x, 300);  // what was left still moves the pointer

  Input::Push({Kind::PointerDown, 0, {300, 20}});  // not the first filter's: it goes through
  EXPECT_EQ(Kinds(Input::BeginFrame()), std::vector<Kind>{Kind::PointerDown});
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
}

TEST(InputFiltersTest, ARemovedFilterTakesNothingMoreAndTheOthersStay) {
  Input::Reset();
  int pressesSeen = 0;
  ScopedFilter counter([&](const InputEvent& e) {
    pressesSeen += e.kind == Kind::PointerDown;
    return false;
  });
  {
    ScopedFilter everything([](const InputEvent&) { return true; });
    Input::Push({Kind::PointerDown, 0, {10, 10}});
    EXPECT_TRUE(Input::BeginFrame().empty());
    EXPECT_EQ(pressesSeen, 1);  // added first, so it saw the press before it was taken
  }
  Input::Push({Kind::PointerDown, 0, {10, 10}});
  EXPECT_EQ(Input::BeginFrame().size(), 1u);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(pressesSeen, 2);
}
