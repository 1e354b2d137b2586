#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/render/quad_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text_mesh.h"

using namespace engine;

namespace {

// A sprite of the game's own kind: drawn as a sprite all the same.
struct BlinkingSprite : SpriteRenderer {
  std::unique_ptr<Component> Clone() const override { return std::make_unique<BlinkingSprite>(*this); }
};

struct Plain : Cloneable<Plain> {};

// Each component says how the world's drawing draws it, on the object it was added to and on a
// copy of its template alike.
TEST(DrawnAsTest, RenderersAreDrawnAsWhatTheyAreInTemplatesAndCopies) {
  Scene scene;
  scene.BeginBuild("t");
  GameObject& prefab = scene.CreateTemplate("prefab");
  prefab.AddComponent<SpriteRenderer>();
  prefab.AddComponent<QuadRenderer>();
  prefab.AddComponent<TextMesh>();
  prefab.AddComponent<BlinkingSprite>();
  prefab.AddComponent<Plain>();
  GameObject& copy = scene.Instantiate(prefab);
  scene.EndBuild();
  using Drawn = Component::Drawn;
  const Drawn expected[] = {Drawn::Sprite, Drawn::Quad, Drawn::Text, Drawn::Sprite, Drawn::Not};
  for (const GameObject* o : {&prefab, &copy}) {
    ASSERT_EQ(o->components().size(), std::size(expected)) << o->name;
    for (std::size_t i = 0; i < std::size(expected); ++i) {
      EXPECT_EQ(o->components()[i]->drawnAs(), expected[i]) << o->name << ", component " << i;
    }
  }
}

}  // namespace
