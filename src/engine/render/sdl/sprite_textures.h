#pragma once
#include <map>
#include <string>

#include "engine/render/sdl/quad_drawing.h"

namespace engine {

// The textures of the game's own pictures by sprite name, drawn on first use and kept.
class SpriteTextures {
 public:
  explicit SpriteTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
  SpriteTextures(const SpriteTextures&) = delete;
  SpriteTextures& operator=(const SpriteTextures&) = delete;
  ~SpriteTextures();

  // Nothing for a name no picture has (one error line the first time).
  TextureInfo Get(const std::string& name);

 private:
  TextureInfo Make(const std::string& name) const;

  SDL_Renderer* renderer_;
  std::map<std::string, TextureInfo, std::less<>> textures_;
};

}  // namespace engine
