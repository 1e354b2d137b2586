#pragma once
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

 private:
  engine::Task SpawnZhuZi();
};
