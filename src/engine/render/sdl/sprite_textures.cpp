/*
 * Turns named pictures into SDL textures and keeps each result for the life of the SpriteTextures
 * object. Get answers from the map, and only for a new name does it call Make, which draws the
 * picture, checks it for transparency and picks one of two upload routes. An opaque picture on a
 * software renderer goes through SolidTexture, and everything else through PlainTexture. The cache
 * owns the textures, so callers must not destroy what Get returns.
 */
#include "engine/render/sdl/sprite_textures.h"

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/render/sdl/art/art_catalogue.h"

namespace engine {
namespace {

// A failed query counts as not software, which leads to the plain RGBA route that suits either
// kind of renderer.
bool InSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

bool IsOpaque(const art::Picture& picture) {
  for (int i = 0; i < picture.width() * picture.height(); ++i) {
    if (picture.data()[i].a != 255) return false;
  }
  return true;
}

// Straight from the picture's pixels, with no copy in between.
SDL_Texture* PlainTexture(SDL_Renderer* renderer, const art::Picture& picture) {
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                           picture.width(), picture.height());
  // The pitch is in bytes: rows are packed at four bytes a pixel, so a picture 64 wide has rows of
  // 256 bytes.
  if (texture && SDL_UpdateTexture(texture, nullptr, picture.data(), picture.width() * 4) != 0) {
    SDL_DestroyTexture(texture);
    return nullptr;
  }
  return texture;
}

// Without an alpha channel, in the layout of a window's pixels: drawing it in software is then a
// plain copy.
SDL_Texture* SolidTexture(SDL_Renderer* renderer, const art::Picture& picture) {
  SDL_Surface* rgba = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<art::Rgba*>(picture.data()),
                                                         picture.width(), picture.height(), 32,
                                                         picture.width() * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_Surface* solid = rgba ? SDL_ConvertSurfaceFormat(rgba, SDL_PIXELFORMAT_RGB888, 0) : nullptr;
  SDL_Texture* texture = solid ? SDL_CreateTextureFromSurface(renderer, solid) : nullptr;
  // The surface over the picture's pixels only borrows them, so freeing it leaves the picture
  // intact. The texture has its own copy by now.
  if (solid) SDL_FreeSurface(solid);
  if (rgba) SDL_FreeSurface(rgba);
  return texture;
}

}  // namespace

SpriteTextures::~SpriteTextures() {
  for (auto& [name, info] : textures_) {
    // The renderer must still exist here, because SDL frees a renderer's textures along with it.
    // Names that failed have an empty entry and are skipped.
    if (info) SDL_DestroyTexture(info.texture);
  }
}

TextureInfo SpriteTextures::Get(const std::string& name) {
  auto found = textures_.find(name);
  if (found != textures_.end()) return found->second;
  TextureInfo info = Make(name);
  // A failure is stored too, so a bad name is drawn and logged once, not on every frame.
  textures_.emplace(name, info);
  return info;
}

TextureInfo SpriteTextures::Make(const std::string& name) const {
  std::optional<art::Picture> picture = art::DrawPicture(name);
  if (!picture) {
    Log::Error("no picture named " + name);
    return {};
  }
  bool opaque = IsOpaque(*picture);
  SDL_Texture* texture = opaque && InSoftware(renderer_) ? SolidTexture(renderer_, *picture)
                                                         : PlainTexture(renderer_, *picture);
  if (!texture) {
    Log::Error("cannot make the texture " + name + ": " + SDL_GetError());
    return {};
  }
  return {texture, picture->width(), picture->height(), opaque};
}

}  // namespace engine
