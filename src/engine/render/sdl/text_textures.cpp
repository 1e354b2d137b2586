#include "engine/render/sdl/text_textures.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdlib>

#include "engine/core/log.h"
#include "engine/render/sdl/font_finder.h"

namespace engine {
namespace {

constexpr long long kKeepFrames = 120;

int WrappedAlign(TextAlignment a) {
  switch (a) {
    case TextAlignment::UpperLeft: case TextAlignment::MiddleLeft: case TextAlignment::LowerLeft:
      return TTF_WRAPPED_ALIGN_LEFT;
    case TextAlignment::UpperRight: case TextAlignment::MiddleRight: case TextAlignment::LowerRight:
      return TTF_WRAPPED_ALIGN_RIGHT;
    default:
      return TTF_WRAPPED_ALIGN_CENTER;
  }
}

std::string Key(const std::string& utf8, const TextTextures::Style& s) {
  return std::to_string(s.pixelSize) + (s.bold ? "b" : "r") + std::to_string(s.wrapWidth) + "/" +
         std::to_string(static_cast<int>(s.alignment)) + "|" + utf8;
}

}  // namespace

TextTextures::~TextTextures() {
  for (auto& [key, entry] : entries_) {
    if (entry.line.texture) SDL_DestroyTexture(entry.line.texture);
  }
  if (font_) TTF_CloseFont(font_);
  if (ttfStarted_) TTF_Quit();
}

bool TextTextures::Open(std::string& problem) {
  std::string why;
  std::string path = FindFont(std::getenv(kFontSetting), SystemFontCandidates(), why);
  if (!why.empty()) Log::Error(why);
  if (path.empty()) {
    problem = "no font found; name one with " + std::string(kFontSetting);
    return false;
  }
  if (TTF_Init() != 0) {
    problem = TTF_GetError();
    return false;
  }
  ttfStarted_ = true;
  font_ = TTF_OpenFontIndex(path.c_str(), 16, 0);
  if (!font_) problem = "cannot open the font " + path + ": " + TTF_GetError();
  return font_ != nullptr;
}

TextTextures::Line TextTextures::Get(const std::string& utf8, const Style& style) {
  if (utf8.empty() || !font_ || style.pixelSize <= 0) return {};
  auto [it, added] = entries_.try_emplace(Key(utf8, style));
  if (added) it->second.line = Make(utf8, style);
  it->second.lastUsed = frame_;
  return it->second.line;
}

TextTextures::Line TextTextures::Make(const std::string& utf8, const Style& style) {
  TTF_SetFontSize(font_, style.pixelSize);
  TTF_SetFontStyle(font_, style.bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
  TTF_SetFontWrappedAlign(font_, WrappedAlign(style.alignment));
  SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font_, utf8.c_str(), {255, 255, 255, 255},
                                                        static_cast<Uint32>(std::max(0, style.wrapWidth)));
  if (!surface) return {};
  Line line{SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h, false};
  SDL_FreeSurface(surface);
  return line;
}

void TextTextures::EndFrame() {
  ++frame_;
  std::erase_if(entries_, [this](auto& item) {
    if (frame_ - item.second.lastUsed <= kKeepFrames) return false;
    if (item.second.line.texture) SDL_DestroyTexture(item.second.line.texture);
    return true;
  });
}

}  // namespace engine
