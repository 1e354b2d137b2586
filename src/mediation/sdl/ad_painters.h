#pragma once
#include "engine/render/sdl/draw_context.h"
#include "mediation/local_sdk.h"

// The painters of each kind of ad, in screen pixels; see DrawAdOverlay.
namespace mediation {

void DrawVideo(const engine::DrawContext& context, const ShowingVideo& video, int width,
               int height);
void DrawBanner(const engine::DrawContext& context, const ShownBanner& banner);
void DrawNative(const engine::DrawContext& context, const ShownNative& native);
// The animated picture of an ad from SOURCE, SECONDS into its showing, filling AREA.
void DrawCreative(const engine::DrawContext& context, SDL_FRect area, const std::string& source,
                  double seconds);
// The "Ad 广告" mark in AREA.
void DrawAdBadge(const engine::DrawContext& context, SDL_FRect area);
// The "Test ad" mark at the top left of an ad that covers AD.
void DrawTestMark(const engine::DrawContext& context, SDL_FRect ad);

}  // namespace mediation
