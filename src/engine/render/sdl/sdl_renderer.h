#pragma once
#include <functional>
#include <string>

#include "engine/render/render_backend.h"
#include "engine/render/sdl/sprite_textures.h"
#include "engine/render/sdl/text_textures.h"

struct SDL_Renderer;

namespace engine {

struct DrawContext;

// Draws each frame of the scene with an SDL renderer: black bars around the
// letterboxed area, the world through the main camera, then the UI on top, then
// the overlay, if one is set.
class SdlRenderer : public RenderBackend {
 public:
  explicit SdlRenderer(SDL_Renderer* renderer)
      : renderer_(renderer), sprites_(renderer), texts_(renderer) {}

  // Opens the font for text; false with the PROBLEM (the game then shows no text).
  bool OpenFont(std::string& problem) { return texts_.Open(problem); }
  void Render(Scene& scene) override;
  // Drawn over the scene each frame, in screen pixels (a platform service's own
  // screens).
  using Overlay = std::function<void(const DrawContext& context)>;
  void SetOverlay(Overlay overlay) { overlay_ = std::move(overlay); }

 private:
  SDL_Renderer* renderer_;
  SpriteTextures sprites_;
  TextTextures texts_;
  Overlay overlay_;
};

}  // namespace engine
