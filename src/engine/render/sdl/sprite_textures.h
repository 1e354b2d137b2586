#pragma once
#include <map>
#include <string>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// The textures of the game's own pictures by sprite name, drawn on first use and kept.
class SpriteTextures {
 public:
  explicit SpriteTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
  SpriteTextures(const SpriteTextures&) = delete;
  SpriteTextures& operator=(const SpriteTextures&) = delete;
  ~SpriteTextures();

  // Nothing for a name no picture has (one error line the first time).
  SDL_Texture* Get(const std::string& name);

 private:
  SDL_Texture* Make(const std::string& name) const;

  SDL_Renderer* renderer_;
  std::map<std::string, SDL_Texture*, std::less<>> textures_;
};

}  // namespace engine
