#pragma once
#include <map>
#include <string>
#include <tuple>

#include "engine/render/sdl/art/picture.h"
#include "engine/render/sdl/quad_drawing.h"

namespace engine {

// The textures of the game's own pictures by sprite name, drawn on first use and kept.
class SpriteTextures {
 public:
  explicit SpriteTextures(SDL_Renderer* renderer);
  SpriteTextures(const SpriteTextures&) = delete;
  SpriteTextures& operator=(const SpriteTextures&) = delete;
  ~SpriteTextures();

  // Nothing for a name no picture has (one error line the first time).
  TextureInfo Get(const std::string& name);
  // The texture to draw NAME at PLACEMENT. In software a picture drawn at another size than its
  // own, mirrored or turned half round is reworked at every draw (SDL's slowest ways to draw):
  // there it comes from a copy made once at that size and turn, and PLACEMENT becomes plain.
  TextureInfo Fit(const std::string& name, Placement& placement);
  // A white pixel to draw fills with under OpenGL: tinted, it is a picture like any other, so
  // pictures and fills share the driver's programs (each one it builds delays the first frame
  // by milliseconds). Nothing in software, where SDL's own fill is the fast way.
  TextureInfo White();

 private:
  // A picture at a size, mirrored or not.
  using Variant = std::tuple<std::string, int, int, int>;

  TextureInfo Make(const std::string& name);
  TextureInfo MakeVariant(const Variant& variant, const art::Picture& picture, bool opaque) const;

  SDL_Renderer* renderer_;
  bool software_;
  std::map<std::string, TextureInfo, std::less<>> textures_;
  std::map<Variant, TextureInfo> variants_;
  // In software, the pictures behind the textures: Fit's copies are made from them.
  std::map<std::string, art::Picture, std::less<>> pictures_;
  TextureInfo white_;
};

}  // namespace engine
