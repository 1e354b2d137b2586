#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/task.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class GameMananger;
class ZhuZiScript;

// The pillar pool and its spawn clock: every SpawnTime seconds, while a game runs, one pair
// enters, an idle one reused when the pool holds three or more.
class ZhuZiController : public engine::Component {
 public:
  static constexpr std::size_t kMinPool = 3;

  engine::Transform* ZhuZis = nullptr;              // parent of the pairs
  const engine::GameObject* ZhuZiPrefab = nullptr;  // the pair that is cloned
  std::vector<ZhuZiScript*> zhuZiList;              // every pair ever made, in creation order
  GameMananger* gm = nullptr;
  float SpawnTime = 1;
  bool ZhuZiIsMove = true;

  void Start() override;

  void SpawnOneZhuZi();
  void StartMove();
  void StopMove();         // spawning off; every pair freezes where it is
  void ReleaseZhuZi();     // every pair of the pool parked
  void ReleaseAllZhuZi();  // every pair found below this object parked
  void Goon();

  // The spawn clock's phase: game seconds to its next tick, and a restart of the clock with
  // that much left (a replay puts the clock where it stood when its game began).
  double SecondsToNextTick() const;
  void RestartClock(double secondsToNextTick);

  // A moving piece as a replay needs it: its local place and which of its children show.
  struct Mover {
    float x = 0, y = 0;
    std::uint32_t shownChildren = 0;  // bit i: child i is active
    bool operator==(const Mover&) const = default;
  };
  std::vector<Mover> Movers() const;
  // Every piece parked, then MOVERS moving again as they were (new pieces where too few).
  void PlaceMovers(const std::vector<Mover>& movers);

 private:
  engine::Task SpawnZhuZi(double firstWait);

  double nextTick_ = 0;  // game time of the clock's next tick
};
