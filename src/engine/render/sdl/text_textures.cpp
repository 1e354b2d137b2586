#include "engine/render/sdl/text_textures.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <functional>
#include <iterator>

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

constexpr std::size_t kMaxSpare = 32;

}  // namespace

std::size_t TextTextures::KeyHash::operator()(const Key& key) const {
  const Style& s = key.style;
  std::size_t h = std::hash<std::string>()(key.text);
  for (std::size_t part : {static_cast<std::size_t>(s.pixelSize), std::size_t{s.bold}, static_cast<std::size_t>(s.wrapWidth),
                           static_cast<std::size_t>(s.alignment), std::size_t{s.ink.ink}, std::size_t{s.ink.outline},
                           static_cast<std::size_t>(s.ink.outlineWidth)}) {
    h = h * 31 + part;
  }
  return h;
}

TextTextures::~TextTextures() {
  for (auto& [key, entry] : entries_) {
    if (entry.line) SDL_DestroyTexture(entry.line.ink.texture);
  }
  if (font_) TTF_CloseFont(font_);
  if (ttfStarted_) TTF_Quit();
}

bool TextTextures::Open(std::string& problem) {
  spare_.reserve(kMaxSpare);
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
  probe_.text.assign(utf8);
  probe_.style = style;
  auto found = entries_.find(probe_);
  if (found == entries_.end()) {
    Entry entry{Make(utf8, style), frame_};
    if (spare_.empty()) {
      found = entries_.emplace(probe_, entry).first;
    } else {
      Entries::node_type node = std::move(spare_.back());
      spare_.pop_back();
      node.key() = probe_;
      node.mapped() = entry;
      found = entries_.insert(std::move(node)).position;
    }
  }
  found->second.lastUsed = frame_;
  return found->second.line;
}

TextTextures::Line TextTextures::Make(const std::string& utf8, const Style& style) {
  TTF_SetFontSize(font_, style.pixelSize);
  TTF_SetFontStyle(font_, style.bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
  TTF_SetFontWrappedAlign(font_, WrappedAlign(style.alignment));
  SDL_Surface* glyphs = TTF_RenderUTF8_Blended_Wrapped(font_, utf8.c_str(), {255, 255, 255, 255},
                                                       static_cast<Uint32>(std::max(0, style.wrapWidth)));
  if (!glyphs) return {};
  SDL_Point at{};
  SDL_Surface* inked = InkText(glyphs, style.ink, at);
  Line line{{}, glyphs->w, glyphs->h, at.x, at.y};
  SDL_FreeSurface(glyphs);
  if (!inked) return line;
  line.ink = {SDL_CreateTextureFromSurface(renderer_, inked), inked->w, inked->h, false};
  SDL_FreeSurface(inked);
  return line;
}

void TextTextures::EndFrame() {
  ++frame_;
  for (auto it = entries_.begin(); it != entries_.end();) {
    auto next = std::next(it);
    if (frame_ - it->second.lastUsed > kKeepFrames) {
      if (it->second.line) SDL_DestroyTexture(it->second.line.ink.texture);
      if (spare_.size() < kMaxSpare) {
        spare_.push_back(entries_.extract(it));
      } else {
        entries_.erase(it);
      }
    }
    it = next;
  }
}

}  // namespace engine
