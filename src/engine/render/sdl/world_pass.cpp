#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/interpolator.h"
#include "engine/render/quad_renderer.h"
#include "engine/render/sdl/draw_context.h"
#include "engine/render/sdl/quad_drawing.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text_mesh.h"

namespace engine {
namespace {

// Collect sets exactly one of the three pointers. The objects belong to the scene, so an entry is
// good only while the scene stays unchanged.
struct Drawable {
  int sortingOrder;
  std::size_t order;  // collection order: it breaks ties
  const SpriteRenderer* sprite = nullptr;
  const QuadRenderer* quad = nullptr;
  const TextMesh* text = nullptr;
};

// Every enabled renderer on an active object, by sorting order, ties in creation order. The list
// is reused from frame to frame (main thread only): a steady frame allocates nothing.
const std::vector<Drawable>& Collect(const Scene& scene) {
  static std::vector<Drawable> all;
  all.clear();
  for (const GameObject* object : scene.objects()) {
    if (!object->activeInHierarchy()) continue;
    for (const auto& component : object->components()) {
      if (!component->enabled()) continue;
      const std::size_t order = all.size();
      const Component* c = component.get();
      switch (c->drawnAs()) {
        case Component::Drawn::Sprite: {
          auto* s = static_cast<const SpriteRenderer*>(c);
          all.push_back({s->sortingOrder, order, s});
          break;
        }
        case Component::Drawn::Quad: {
          auto* q = static_cast<const QuadRenderer*>(c);
          all.push_back({q->sortingOrder, order, nullptr, q});
          break;
        }
        case Component::Drawn::Text: {
          auto* t = static_cast<const TextMesh*>(c);
          all.push_back({t->sortingOrder, order, nullptr, nullptr, t});
          break;
        }
        case Component::Drawn::Not: break;
      }
    }
  }
  // std::sort, unlike a stable sort, needs no buffer.
  std::sort(all.begin(), all.end(), [](const Drawable& a, const Drawable& b) {
    return a.sortingOrder != b.sortingOrder ? a.sortingOrder < b.sortingOrder : a.order < b.order;
  });
  return all;
}

// A SIZE world-unit rectangle centred on the transform, scaled, turned and mirrored with it.
Placement WorldPlacement(const Camera& camera, const Transform& transform, Vector2 size, bool flipX) {
  Vector3 scale = transform.lossyScale();
  float ppu = camera.PixelsPerUnit();
  float w = size.x * std::abs(scale.x) * ppu, h = size.y * std::abs(scale.y) * ppu;
  Vector3 centre = camera.WorldToScreenPoint(DrawnPosition(transform));
  int flip = ((scale.x < 0) != flipX ? SDL_FLIP_HORIZONTAL : 0) | (scale.y < 0 ? SDL_FLIP_VERTICAL : 0);
  // Turning counter-clockwise in the world is turning counter-clockwise on the screen.
  return {{centre.x - w / 2, centre.y - h / 2, w, h}, -transform.rotation(), static_cast<SDL_RendererFlip>(flip)};
}

void Draw(const DrawContext& context, const Camera& camera, const SpriteRenderer& r) {
  if (r.sprite.empty()) return;
  Placement at = WorldPlacement(camera, r.transform(), r.sprite.worldSize(), r.flipX);
  TextureInfo texture = context.sprites.Fit(r.sprite.name, at);
  DrawTexture(context.renderer, texture, at, ToSdlColor(r.color, EffectiveAlpha(r.gameObject())));
}

void Draw(const DrawContext& context, const Camera& camera, const QuadRenderer& q) {
  Placement at = WorldPlacement(camera, q.transform(), q.size, false);
  at.flip = SDL_FLIP_NONE;
  SDL_Color tint = ToSdlColor(q.material.color, EffectiveAlpha(q.gameObject()));
  if (q.material.texture.empty()) {
    FillRect(context.renderer, context.sprites.White(), at.rect, tint);
    return;
  }
  // Texture coordinates grow downwards here and upwards in the offset.
  SDL_FPoint start{q.material.mainTextureOffset.x, -q.material.mainTextureOffset.y};
  // Unturned, one repeat is drawn from a copy at its size on the screen (see SpriteTextures::Fit).
  TextureInfo texture = at.angle == 0 ? context.sprites.Fit(q.material.texture, at)
                                      : context.sprites.Get(q.material.texture);
  DrawRepeated(context.renderer, texture, at, start, tint);
}

void Draw(const DrawContext& context, const Camera& camera, const TextMesh& t) {
  float pixels = t.size * std::abs(t.transform().lossyScale().y) * camera.PixelsPerUnit();
  TextTextures::Style style{static_cast<int>(std::lround(pixels)), false, 0, t.alignment, {ToArgb(t.color)}};
  TextTextures::Line line = context.texts.Get(t.text, style);
  Vector3 at = camera.WorldToScreenPoint(DrawnPosition(t.transform()));
  SDL_FPoint topLeft = PlaceText(t.alignment, {at.x, at.y, 0, 0}, static_cast<float>(line.width),
                                 static_cast<float>(line.height));
  DrawText(context, line, topLeft, Faded(EffectiveAlpha(t.gameObject())));
}

// The bottom picture hides the whole view behind it: then the view's background need not be
// painted first (a full-screen fill is a large share of a frame in software).
bool HidesView(const DrawContext& context, const Camera& camera, const Drawable& bottom, Rect view) {
  TextureInfo texture;
  Placement at;
  Color tint;
  if (bottom.quad && !bottom.quad->material.texture.empty()) {  // a plain fill is no picture
    texture = context.sprites.Get(bottom.quad->material.texture);
    at = WorldPlacement(camera, bottom.quad->transform(), bottom.quad->size, false);
    tint = bottom.quad->material.color;
    tint.a *= EffectiveAlpha(bottom.quad->gameObject());
  } else if (bottom.sprite && !bottom.sprite->sprite.empty()) {
    texture = context.sprites.Get(bottom.sprite->sprite.name);
    at = WorldPlacement(camera, bottom.sprite->transform(), bottom.sprite->sprite.worldSize(), false);
    tint = bottom.sprite->color;
    tint.a *= EffectiveAlpha(bottom.sprite->gameObject());
  }
  const SDL_FRect& r = at.rect;
  return texture && texture.opaque && tint.a >= 1 && at.angle == 0 && r.x <= view.x + 0.5f &&
         r.y <= view.y + 0.5f && r.x + r.w >= view.x + view.width - 0.5f &&
         r.y + r.h >= view.y + view.height - 0.5f;
}

}  // namespace

bool ViewCoversScreen() {
  const Camera* camera = Camera::main();
  // The same test makes DrawWorld return without drawing, so this must be false then: nothing
  // would cover the screen.
  if (!camera || camera->PixelsPerUnit() <= 0) return false;
  Rect view = camera->pixelRect();
  return view.x <= 0.5f && view.y <= 0.5f && view.x + view.width >= Screen::width() - 0.5f &&
         view.y + view.height >= Screen::height() - 0.5f;
}

void DrawWorld(const DrawContext& context, const Scene& scene) {
  const Camera* camera = Camera::main();
  if (!camera || camera->PixelsPerUnit() <= 0) return;
  Rect view = camera->pixelRect();
  ClipTo(context.renderer, view);
  const std::vector<Drawable>& drawables = Collect(scene);
  if (drawables.empty() || !HidesView(context, *camera, drawables.front(), view)) {
    FillRect(context.renderer, context.sprites.White(), {view.x, view.y, view.width, view.height}, ToSdlColor(camera->backgroundColor));
  }
  for (const Drawable& d : drawables) {
    if (d.sprite) Draw(context, *camera, *d.sprite);
    else if (d.quad) Draw(context, *camera, *d.quad);
    else Draw(context, *camera, *d.text);
  }
}

}  // namespace engine
