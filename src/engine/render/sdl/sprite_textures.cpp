/*
 * Turns named pictures into SDL textures and keeps them until the object goes. Get makes a texture
 * on the first request and answers later ones from a map. Under OpenGL that one texture serves for
 * every size and turn; in software Make also keeps the picture's pixels, from which Fit builds
 * copies at the size and flip asked for. Fit goes through Get first, which is what puts those
 * pixels in place.
 */
#include "engine/render/sdl/sprite_textures.h"

#include <SDL.h>

#include <cmath>

#include "engine/core/log.h"
#include "engine/render/sdl/art/art_catalogue.h"
#include "engine/render/sdl/art/pictures_ahead.h"
#include "engine/render/sdl/picture_surface.h"

namespace engine {
namespace {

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
  if (texture && SDL_UpdateTexture(texture, nullptr, picture.data(), picture.width() * 4) != 0) {
    SDL_DestroyTexture(texture);
    return nullptr;
  }
  return texture;
}

// Without an alpha channel, in the layout of a window's pixels: drawing it in software is then a
// plain copy.
SDL_Texture* SolidTexture(SDL_Renderer* renderer, const art::Picture& picture) {
  // This surface borrows the picture's pixels instead of copying them, so the picture must outlive
  // it. The conversion and the texture each make their own copy, so both surfaces can go at the
  // end.
  SDL_Surface* rgba = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<art::Rgba*>(picture.data()),
                                                         picture.width(), picture.height(), 32,
                                                         picture.width() * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_Surface* solid = rgba ? SDL_ConvertSurfaceFormat(rgba, SDL_PIXELFORMAT_RGB888, 0) : nullptr;
  SDL_Texture* texture = solid ? SDL_CreateTextureFromSurface(renderer, solid) : nullptr;
  if (solid) SDL_FreeSurface(solid);
  if (rgba) SDL_FreeSurface(rgba);
  return texture;
}

constexpr std::size_t kMaxVariants = 64;  // beyond: a window resized again and again

// The maps also hold empty entries for what could not be made; those have nothing to destroy.
void Destroy(const TextureInfo& info) {
  if (info) SDL_DestroyTexture(info.texture);
}

}  // namespace

SpriteTextures::SpriteTextures(SDL_Renderer* renderer)
    : renderer_(renderer), software_(InSoftware(renderer)) {}

SpriteTextures::~SpriteTextures() {
  for (auto& [name, info] : textures_) Destroy(info);
  for (auto& [variant, info] : variants_) Destroy(info);
  Destroy(white_);
}

TextureInfo SpriteTextures::White() {
  if (software_ || white_) return white_;
  art::Picture pixel(1, 1);
  pixel.at(0, 0) = {255, 255, 255, 255};
  SDL_Texture* texture = PlainTexture(renderer_, pixel);
  if (texture) SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
  white_ = {texture, 1, 1, true};
  return white_;
}

TextureInfo SpriteTextures::Get(const std::string& name) {
  auto found = textures_.find(name);
  if (found != textures_.end()) return found->second;
  TextureInfo info = Make(name);
  // An empty result is stored too, so a name that failed is not drawn or logged again.
  textures_.emplace(name, info);
  return info;
}

TextureInfo SpriteTextures::Make(const std::string& name) {
  std::optional<art::Picture> picture = art::pictures_ahead::Take(name);
  if (!picture) picture = art::DrawPicture(name);
  if (!picture) {
    Log::Error("no picture named " + name);
    return {};
  }
  bool opaque = IsOpaque(*picture);
  SDL_Texture* texture = opaque && software_ ? SolidTexture(renderer_, *picture)
                                             : PlainTexture(renderer_, *picture);
  if (!texture) {
    Log::Error("cannot make the texture " + name + ": " + SDL_GetError());
    return {};
  }
  TextureInfo made{texture, picture->width(), picture->height(), opaque};
  if (software_) pictures_.emplace(name, std::move(*picture));
  return made;
}

TextureInfo SpriteTextures::Fit(const std::string& name, Placement& placement) {
  TextureInfo base = Get(name);
  const double angle = std::abs(placement.angle);
  if (!software_ || !base || (angle != 0 && angle != 180)) return base;
  // A half turn equals mirroring both ways, so it toggles both flip bits: a picture already
  // flipped horizontally ends up flipped only vertically.
  int flip = placement.flip ^ (angle == 180 ? SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL : 0);
  const SDL_FRect& r = placement.rect;
  // Both edges are rounded, not the width: x 10.4 and w 20.3 give edges 10 and 31, so 21 pixels,
  // where the width alone would round to 20. Neighbours sharing an edge thus meet without a gap.
  const float x0 = std::round(r.x), y0 = std::round(r.y);
  const int width = static_cast<int>(std::round(r.x + r.w) - x0);
  const int height = static_cast<int>(std::round(r.y + r.h) - y0);
  // A sliver can round to nothing; it is then drawn from the base texture at its unrounded place.
  if (width <= 0 || height <= 0) return base;
  // The copy holds the flip and turn from here on, so the placement drops them. As r refers into
  // the placement, this has to come after its last use.
  placement = {{x0, y0, static_cast<float>(width), static_cast<float>(height)}};
  if (width == base.width && height == base.height && flip == SDL_FLIP_NONE) return base;
  Variant variant{name, width, height, flip};
  auto found = variants_.find(variant);
  if (found != variants_.end()) return found->second;
  // All copies go at once, including textures that earlier calls handed out from here: draw with
  // one before asking for the next.
  if (variants_.size() >= kMaxVariants) {
    for (auto& [old, info] : variants_) Destroy(info);
    variants_.clear();
  }
  TextureInfo made = MakeVariant(variant, pictures_.at(name), base.opaque);
  variants_.emplace(variant, made);
  return made;
}

// Scaled in the window's own layout, so that drawing it is a plain copy, or a blend without any
// conversion of pixels.
TextureInfo SpriteTextures::MakeVariant(const Variant& variant, const art::Picture& picture,
                                        bool opaque) const {
  const auto& [name, width, height, flip] = variant;
  SDL_Surface* own = PictureSurface(picture, opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888);
  SDL_Surface* fitted = own ? FittedSurface(own, width, height, static_cast<SDL_RendererFlip>(flip)) : nullptr;
  SDL_Texture* texture = fitted ? SDL_CreateTextureFromSurface(renderer_, fitted) : nullptr;
  for (SDL_Surface* s : {own, fitted}) {
    if (s) SDL_FreeSurface(s);
  }
  if (!texture) {
    Log::Error("cannot make the texture " + name + ": " + SDL_GetError());
    return {};
  }
  return {texture, width, height, opaque};
}

}  // namespace engine
