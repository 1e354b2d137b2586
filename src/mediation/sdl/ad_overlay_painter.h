#pragma once
#include "engine/render/sdl/draw_context.h"
#include "mediation/local_sdk.h"

namespace mediation {

// Draws what our own SDK has on screen over a WIDTH x HEIGHT screen (pixels, origin top left):
// the banners and native ads, then a full-screen video above everything. Main thread.
void DrawAdOverlay(const engine::DrawContext& context, const AdOverlay& overlay, int width,
                   int height);

}  // namespace mediation
