#pragma once
#include "engine/core/component.h"

namespace engine {
class TextMesh;
}

// The score screen: once, before its first frame, it shows the classic score just made and the
// best one, stores a new best as "Score" (flushed at once) and clears the classic score.
class SetScore : public engine::Component {
 public:
  static constexpr const char* kBestKey = "Score";

  engine::TextMesh* bestScoreLabel = nullptr;
  engine::TextMesh* scoreLabel = nullptr;

  void Start() override;
};
