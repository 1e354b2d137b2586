/*
 * Picks a font file by checking the configured path first and then a fixed list in order, looking
 * only at whether each is a regular file, not at its contents.
 */
#include "engine/render/sdl/font_finder.h"

#include <filesystem>

namespace engine {
namespace {

bool IsFile(const std::string& path) {
  // Passing an error code makes a failed lookup count as no file instead of throwing.
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

}  // namespace

const std::vector<std::string>& SystemFontCandidates() {
  static const std::vector<std::string> candidates = {
      "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
      "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
      "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
      "/usr/share/fonts/noto-cjk/NotoSansCJK-Regular.ttc",
      "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",
      "/system/fonts/NotoSansCJK-Regular.ttc",
      "/system/fonts/DroidSansFallback.ttf",
      "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",  // Latin only, better than nothing
  };
  return candidates;
}

std::string FindFont(const char* setting, const std::vector<std::string>& candidates,
                     std::string& problem) {
  problem.clear();
  if (setting && *setting) {
    if (IsFile(setting)) return setting;
    // The search goes on after this, so a font can be returned together with a problem; callers
    // must not read a non-empty problem as failure.
    problem = std::string(kFontSetting) + " names " + setting + ", which is not a font file";
  }
  for (const std::string& path : candidates) {
    if (IsFile(path)) return path;
  }
  return {};
}

}  // namespace engine
