/*
 * Gives the classic scenes their sprites by name, with sizes from a small table; a name not in the
 * table is passed on to the main scene's art.
 */
#include "scenes/classic_art.h"

#include <array>

#include "scenes/main_scene_art.h"

namespace classic_art {
namespace {

struct Picture {
  const char* name;
  float width, height;  // pixels
};

constexpr std::array kPictures = {
    Picture{"classic_player", 64, 56}, Picture{"block", 96, 640},
    Picture{"gate", 16, 256},          Picture{"point", 40, 40},
    Picture{"menu_button", 240, 96},   Picture{"score_board", 360, 200},
    Picture{"flame", 48, 64},
};

}  // namespace

engine::Sprite Sprite(const std::string& name) {
  for (const Picture& p : kPictures) {
    // Pixels become world units through the shared scale: at 96 per unit, "block" of 96 x 640
    // measures 1 x 6.67.
    if (name == p.name) return {name, {p.width, p.height}, main_scene_art::kPixelsPerUnit};
  }
  return main_scene_art::Sprite(name);
}

}  // namespace classic_art
