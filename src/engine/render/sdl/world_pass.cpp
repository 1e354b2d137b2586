#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/quad_renderer.h"
#include "engine/render/sdl/draw_context.h"
#include "engine/render/sdl/quad_drawing.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text_mesh.h"

namespace engine {
namespace {

struct Drawable {
  int sortingOrder;
  const SpriteRenderer* sprite = nullptr;
  const QuadRenderer* quad = nullptr;
  const TextMesh* text = nullptr;
};

std::vector<Drawable> Collect(const Scene& scene) {
  std::vector<Drawable> all;
  for (const GameObject* object : scene.objects()) {
    if (!object->activeInHierarchy()) continue;
    for (const auto& component : object->components()) {
      if (!component->enabled()) continue;
      if (auto* s = dynamic_cast<const SpriteRenderer*>(component.get())) {
        all.push_back({s->sortingOrder, s});
      } else if (auto* q = dynamic_cast<const QuadRenderer*>(component.get())) {
        all.push_back({q->sortingOrder, nullptr, q});
      } else if (auto* t = dynamic_cast<const TextMesh*>(component.get())) {
        all.push_back({t->sortingOrder, nullptr, nullptr, t});
      }
    }
  }
  std::stable_sort(all.begin(), all.end(),
                   [](const Drawable& a, const Drawable& b) { return a.sortingOrder < b.sortingOrder; });
  return all;
}

// A SIZE world-unit rectangle centred on the transform, scaled and turned with it, on screen.
ScreenQuad WorldQuad(const Camera& camera, const Transform& transform, Vector2 size) {
  Vector3 scale = transform.lossyScale();
  float w = size.x * scale.x / 2, h = size.y * scale.y / 2;
  float angle = transform.rotation() * kDegToRad, c = std::cos(angle), s = std::sin(angle);
  Vector3 p = transform.position();
  auto corner = [&](float x, float y) {
    Vector3 screen = camera.WorldToScreenPoint({p.x + x * c - y * s, p.y + x * s + y * c, p.z});
    return SDL_FPoint{screen.x, screen.y};
  };
  return {{corner(-w, h), corner(w, h), corner(w, -h), corner(-w, -h)}};
}

void Draw(const DrawContext& context, const Camera& camera, const SpriteRenderer& r) {
  if (r.sprite.empty()) return;
  SDL_Texture* texture = context.sprites.Get(r.sprite.name);
  if (!texture) return;
  SDL_FRect uv = r.flipX ? SDL_FRect{1, 0, -1, 1} : SDL_FRect{0, 0, 1, 1};
  DrawQuad(context.renderer, texture, WorldQuad(camera, r.transform(), r.sprite.worldSize()), uv,
           ToSdlColor(r.color, EffectiveAlpha(r.gameObject())));
}

void Draw(const DrawContext& context, const Camera& camera, const QuadRenderer& q) {
  SDL_Texture* texture = q.material.texture.empty() ? nullptr : context.sprites.Get(q.material.texture);
  if (!texture && !q.material.texture.empty()) return;
  // Texture coordinates grow downwards here and upwards in the offset.
  SDL_FPoint start{q.material.mainTextureOffset.x, -q.material.mainTextureOffset.y};
  DrawRepeated(context.renderer, texture, WorldQuad(camera, q.transform(), q.size), start,
               ToSdlColor(q.material.color, EffectiveAlpha(q.gameObject())));
}

void Draw(const DrawContext& context, const Camera& camera, const TextMesh& t) {
  float pixels = t.size * std::abs(t.transform().lossyScale().y) * camera.PixelsPerUnit();
  TextTextures::Style style{static_cast<int>(std::lround(pixels)), false, 0, t.alignment};
  TextTextures::Line line = context.texts.Get(t.text, style);
  Vector3 at = camera.WorldToScreenPoint(t.transform().position());
  SDL_FPoint topLeft = PlaceText(t.alignment, {at.x, at.y, 0, 0}, static_cast<float>(line.width),
                                 static_cast<float>(line.height));
  DrawText(context, line, topLeft, ToSdlColor(t.color, EffectiveAlpha(t.gameObject())));
}

}  // namespace

void DrawWorld(const DrawContext& context, const Scene& scene) {
  const Camera* camera = Camera::main();
  if (!camera || camera->PixelsPerUnit() <= 0) return;
  Rect view = camera->pixelRect();
  ClipTo(context.renderer, view);
  DrawQuad(context.renderer, nullptr, ScreenQuad::FromRect(view.x, view.y, view.width, view.height),
           {0, 0, 1, 1}, ToSdlColor(camera->backgroundColor));
  for (const Drawable& d : Collect(scene)) {
    if (d.sprite) Draw(context, *camera, *d.sprite);
    else if (d.quad) Draw(context, *camera, *d.quad);
    else Draw(context, *camera, *d.text);
  }
}

}  // namespace engine
