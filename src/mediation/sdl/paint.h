#pragma once
#include <SDL.h>

#include <string>

#include "engine/render/sdl/draw_context.h"
#include "mediation/ad_types.h"

// Drawing helpers of the visible ads, in screen pixels.
namespace mediation::paint {

SDL_FRect ToFRect(const AdRect& rect);
// "#RRGGBB" or "#AARRGGBB"; FALLBACK for any other text.
SDL_Color ParseColour(const std::string& text, SDL_Color fallback);
SDL_Color Shade(SDL_Color colour,
                float factor);  // darker below 1, lighter above

void Fill(SDL_Renderer* renderer, SDL_FRect rect, SDL_Color colour);
void Frame(SDL_Renderer* renderer, SDL_FRect rect, float thickness, SDL_Color colour);
void Disc(SDL_Renderer* renderer, SDL_FPoint centre, float radius, SDL_Color colour);
// A square of side 2 * HALF turned by DEGREES about its centre.
void TurnedSquare(SDL_Renderer* renderer, SDL_FPoint centre, float half, float degrees,
                  SDL_Color colour);
// The close mark: a cross of two bars across RECT.
void Cross(SDL_Renderer* renderer, SDL_FRect rect, float thickness, SDL_Color colour);
// TEXT of PIXELSIZE in RECT, placed by ALIGNMENT; smaller where it would not fit, and cut to the
// rectangle only below the smallest readable size.
void Label(const engine::DrawContext& context, const std::string& text, int pixelSize,
           SDL_FRect rect, engine::TextAlignment alignment, SDL_Color colour);

}  // namespace mediation::paint
