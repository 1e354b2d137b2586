#include "engine/render/sdl/sprite_textures.h"

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/render/sdl/art/art_catalogue.h"

namespace engine {

SpriteTextures::~SpriteTextures() {
  for (auto& [name, texture] : textures_) {
    if (texture) SDL_DestroyTexture(texture);
  }
}

SDL_Texture* SpriteTextures::Get(const std::string& name) {
  auto found = textures_.find(name);
  if (found != textures_.end()) return found->second;
  SDL_Texture* texture = Make(name);
  textures_.emplace(name, texture);
  return texture;
}

SDL_Texture* SpriteTextures::Make(const std::string& name) const {
  std::optional<art::Picture> picture = art::DrawPicture(name);
  if (!picture) {
    Log::Error("no picture named " + name);
    return nullptr;
  }
  SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                           SDL_TEXTUREACCESS_STATIC, picture->width(), picture->height());
  if (!texture || SDL_UpdateTexture(texture, nullptr, picture->data(), picture->width() * 4) != 0) {
    Log::Error("cannot make the texture " + name + ": " + SDL_GetError());
    if (texture) SDL_DestroyTexture(texture);
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return texture;
}

}  // namespace engine
