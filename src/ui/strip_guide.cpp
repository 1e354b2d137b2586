/*
 * Lays out the tap-strip markers from the player count and strip width. LateUpdate settles the
 * width in screen pixels and hands each slot to Place, which converts the strip's edges to
 * reference units.
 */
#include "ui/strip_guide.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/gamepads.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "game/game_mananger.h"

namespace {

constexpr float kMarkerGap = 8;  // reference pixels between neighbouring markers

float ReferenceX(float screenX) { return engine::Canvas::ScreenToReference({screenX, 0}).x; }

void Show(engine::UiRect* rect, bool shown) {
  if (rect) rect->gameObject().SetActive(shown);
}

}  // namespace

void StripGuide::LateUpdate() {
  if (!gameMananger) return;
  const int players = gameMananger->playerCount;
  // Without a positive strip width the screen is shared equally: 1080 pixels and 3 players give
  // 360. The max keeps a count of 0 from dividing by zero.
  const int width = gameMananger->ctrlWidth > 0 ? gameMananger->ctrlWidth
                                                : engine::Screen::width() / std::max(1, players);
  for (std::size_t i = 0; i < strips.size(); ++i) {
    Place(strips[i], static_cast<int>(i), players, width);
  }
}

void StripGuide::Place(Strip& strip, int index, int players, int width) const {
  const bool inPlay = index < players;
  Show(strip.divider, inPlay && index > 0);
  Show(strip.marker, inPlay);
  if (strip.pad) strip.pad->SetActive(inPlay && engine::Gamepads::IsConnected(index));
  if (!inPlay) return;
  const float left = ReferenceX(static_cast<float>(index * width));
  const float right = ReferenceX(static_cast<float>((index + 1) * width));
  if (strip.divider) strip.divider->position.x = left;
  if (strip.marker) {
    strip.marker->position.x = (left + right) / 2;
    // Edges at 360 and 720 give a middle of 540 and a width of 352; a strip narrower than the gap
    // gets 0.
    strip.marker->size.x = std::max(0.0f, right - left - kMarkerGap);
  }
}
