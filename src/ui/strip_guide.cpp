/*
 * Fits the guide to the game's strips each frame. LateUpdate gives Place each slot's index and the
 * player count; Place hides what belongs to slots out of play and sets the horizontal position and
 * width of the rest, leaving their vertical layout alone.
 */
#include "ui/strip_guide.h"

#include <algorithm>

#include "engine/core/game_object.h"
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
  for (std::size_t i = 0; i < strips.size(); ++i) Place(strips[i], static_cast<int>(i), players);
}

void StripGuide::Place(Strip& strip, int index, int players) const {
  const bool inPlay = index < players;
  Show(strip.divider, inPlay && index > 0);
  Show(strip.marker, inPlay);
  if (strip.pad) strip.pad->SetActive(inPlay && engine::Gamepads::IsConnected(index));
  if (!inPlay) return;
  const engine::Rect area = gameMananger->StripRect(index);
  const float left = ReferenceX(area.x);
  const float right = ReferenceX(area.x + area.width);
  if (strip.divider) strip.divider->position.x = left;
  if (strip.marker) {
    strip.marker->position.x = (left + right) / 2;
    // Edges at 100 and 280 give position 190 and width 172; a strip narrower than the gap gets
    // width 0, not a negative one.
    strip.marker->size.x = std::max(0.0f, right - left - kMarkerGap);
  }
}
