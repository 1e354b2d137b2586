#include "engine/render/sdl/sprite_textures.h"

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/render/sdl/art/art_catalogue.h"

namespace engine {
namespace {

bool IsOpaque(const art::Picture& picture) {
  for (int i = 0; i < picture.width() * picture.height(); ++i) {
    if (picture.data()[i].a != 255) return false;
  }
  return true;
}

}  // namespace

SpriteTextures::~SpriteTextures() {
  for (auto& [name, info] : textures_) {
    if (info) SDL_DestroyTexture(info.texture);
  }
}

TextureInfo SpriteTextures::Get(const std::string& name) {
  auto found = textures_.find(name);
  if (found != textures_.end()) return found->second;
  TextureInfo info = Make(name);
  textures_.emplace(name, info);
  return info;
}

// In a pixel format the renderer takes as it is; opaque pictures without an alpha channel, so
// drawing them is a plain copy.
TextureInfo SpriteTextures::Make(const std::string& name) const {
  std::optional<art::Picture> picture = art::DrawPicture(name);
  if (!picture) {
    Log::Error("no picture named " + name);
    return {};
  }
  bool opaque = IsOpaque(*picture);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<art::Rgba*>(picture->data()), picture->width(), picture->height(), 32,
      picture->width() * 4, SDL_PIXELFORMAT_RGBA32);
  if (surface && opaque) {
    SDL_Surface* solid = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGB888, 0);
    SDL_FreeSurface(surface);
    surface = solid;
  }
  SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
  if (surface) SDL_FreeSurface(surface);
  if (!texture) {
    Log::Error("cannot make the texture " + name + ": " + SDL_GetError());
    return {};
  }
  return {texture, picture->width(), picture->height(), opaque};
}

}  // namespace engine
