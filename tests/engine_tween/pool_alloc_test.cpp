// Counts heap allocations through a replaced global operator new.
#include <atomic>
#include <cstdlib>
#include <new>

#include "tween_fixture.h"

namespace {

// Gates the counter, so setup, warm-up and the test framework's own allocations are left out.
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

void* Allocate(std::size_t size) {
  if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1);
  // A zero-size request must still yield a non-null pointer, which malloc(0) does not promise.
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  // The exception must be caught here, since one leaving a noexcept function ends the program.
  try {
    return Allocate(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
  return operator new(size, tag);
}
// Memory now comes from malloc, so each delete form must be replaced as well and hand it to free.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace engine::testing {
namespace {

// A frame of game use: a tilt per bird, a slide with a callback, kills by handle and target.
void PlayFrame(GameObject* const* birds, int count, int frame, int& completions) {
  for (int b = 0; b < count; ++b) {
    Transform& t = birds[b]->transform();
    Tweens::Rotate(t, static_cast<float>(frame % 90), 0.3f);
    Tween slide = Tweens::MoveX(t, -5, 0.5f).SetEase(Ease::Linear).OnComplete([&completions, b] {
      completions += b + 1;
    });
    // Two of three slides survive. A slide lasts 30 frames, so about 20 per bird overlap, some 80
    // for four birds.
    if (frame % 3 == 0) Tweens::Kill(slide);
    if (frame % 50 == 0) Tweens::KillTarget(&t);
  }
  Tweens::Update(1 / 60.0f, 1 / 60.0f);
}

TEST_F(TweenTest, WarmPoolStartsAndEndsTweensWithoutAllocating) {
  GameObject* birds[4] = {bird, &scene.Create("b1"), &scene.Create("b2"), &scene.Create("b3")};
  int completions = 0;
  // Warm-up lets the pool grow to its peak. 300 is a multiple of 3 and 50, so the kills fall in
  // the same pattern in the measured frames.
  for (int frame = 0; frame < 300; ++frame) PlayFrame(birds, 4, frame, completions);
  const int warmCompletions = completions;

  allocations = 0;
  counting = true;
  for (int frame = 300; frame < 600; ++frame) PlayFrame(birds, 4, frame, completions);
  // Stopped before the checks, which may allocate themselves.
  counting = false;

  EXPECT_EQ(allocations.load(), 0);
  // Shows that callbacks really ran during the measured frames.
  EXPECT_GT(completions, warmCompletions);
  EXPECT_GT(Tweens::ActiveCount(), 64u);  // the pool grew past its first size during warm-up
}

}  // namespace
}  // namespace engine::testing
