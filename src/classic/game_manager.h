#pragma once
#include <cstdint>

#include "engine/core/component.h"

namespace engine {
class GameObject;
class TextMesh;
}  // namespace engine

// The classic level's score and its obstacle spawner: a set enters at the right 1 s after the
// start and every 2 s of game time after that, so none comes while the game stands still.
class GameManager : public engine::Component {
 public:
  static constexpr float kSpawnX = 7.5f;
  static constexpr float kMinHeight = -2;
  static constexpr float kMaxHeight = 2.1f;
  static constexpr float kFirstSpawn = 1;
  static constexpr float kSpawnPeriod = 2;

  const engine::GameObject* objects = nullptr;  // the obstacle set that is cloned
  engine::TextMesh* scoreLabel = nullptr;
  static inline std::int32_t score = 0;  // read and cleared by the score screen after the level

  // The Score property: writing shows the new score on scoreLabel.
  std::int32_t Score() const { return score; }
  void Score(std::int32_t value);

  void Start() override;

 private:
  void CreateObjects();
};
