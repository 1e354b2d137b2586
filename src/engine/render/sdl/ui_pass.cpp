/*
 * Draws a scene's UI objects in UI order, clipped to the letterbox area. An object with a UiRect
 * gets one rectangle and one alpha, and its image, label and input field go into them in that
 * order, so its text lands on its own picture. Sizes held in reference pixels are multiplied by
 * the canvas scale factor first. Texts are looked up in the context's text textures with their
 * colour in the style, while the object's fade is applied only at the draw.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/letterbox.h"
#include "engine/render/sdl/draw_context.h"
#include "engine/render/sdl/quad_drawing.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_order.h"
#include "engine/ui/ui_rect.h"

namespace engine {
namespace {

constexpr float kPressedShade = 0.78f;     // a held button is drawn darker
constexpr float kDisabledAlpha = 0.5f;     // a button that takes no press, fainter
constexpr float kFieldInset = 10;          // reference pixels between a text input's edge and text
constexpr float kPlaceholderAlpha = 0.5f;
constexpr float kOutlineWidth = 2;         // reference pixels of a label's outline

// A disabled component counts as absent, so callers need only test the pointer.
template <class T>
const T* Shown(const GameObject& object) {
  const T* c = object.GetComponent<T>();
  return c && c->enabled() ? c : nullptr;
}

// Rounds to whole pixels, halves upwards: size 15 at scale 1.5 is 22.5 and becomes 23.
int PixelSize(int referenceSize) {
  return static_cast<int>(std::lround(referenceSize * Canvas::ScaleFactor()));
}

// A button that takes no press is darkened as well as faded: opaque white becomes 0.78 grey at
// alpha 0.5. Without an enabled Button the colour passes through unchanged.
Color ButtonTint(const GameObject& object, Color colour) {
  const Button* button = Shown<Button>(object);
  if (!button) return colour;
  float shade = button->isPressed() || !button->interactable ? kPressedShade : 1;
  float alpha = button->interactable ? 1 : kDisabledAlpha;
  return {colour.r * shade, colour.g * shade, colour.b * shade, colour.a * alpha};
}

void DrawImage(const DrawContext& context, const Image& image, Rect rect, float alpha) {
  SDL_Color tint = ToSdlColor(ButtonTint(image.gameObject(), image.color), alpha);
  SDL_FRect area{rect.x, rect.y, rect.width, rect.height};
  // Without a sprite the image is a plain rectangle of its tint.
  if (image.sprite.empty()) {
    FillRect(context.renderer, context.sprites.White(), area, tint);
    return;
  }
  Placement at{area};
  TextureInfo texture = context.sprites.Fit(image.sprite.name, at);
  DrawTexture(context.renderer, texture, at, tint);
}

void DrawLabel(const DrawContext& context, const Text& text, Rect rect, float alpha) {
  // At least one pixel, so that a small screen keeps the outline: at scale 0.2 the width 0.4
  // rounds to 0 and is raised to 1.
  const int ring = static_cast<int>(std::max(1.0f, std::round(kOutlineWidth * Canvas::ScaleFactor())));
  // The wrap width is rounded down so that lines stay inside the rectangle. An outline with alpha
  // 0 is passed as 0.
  TextTextures::Style style{PixelSize(text.fontSize), text.bold,
                            static_cast<int>(std::floor(rect.width)), text.alignment,
                            {ToArgb(text.color), text.outline.a > 0 ? ToArgb(text.outline) : 0, ring}};
  TextTextures::Line line = context.texts.Get(text.text, style);
  SDL_FPoint topLeft = PlaceText(text.alignment, rect, static_cast<float>(line.width),
                                 static_cast<float>(line.height));
  // The fade stays out of the style, which is part of the lookup key: a label fading in or out
  // keeps using one texture instead of making a new one for each alpha.
  DrawText(context, line, topLeft, Faded(alpha));
}

// The text (or the placeholder, fainter) on one line from the left, and a blinking caret while
// the field has the focus.
void DrawField(const DrawContext& context, const InputField& field, Rect rect, float alpha) {
  float inset = kFieldInset * Canvas::ScaleFactor();
  // The width stops at 0 when the insets meet: a field 15 wide at scale 1 would otherwise get 15 -
  // 20 = -5.
  Rect inner{rect.x + inset, rect.y, std::max(0.0f, rect.width - 2 * inset), rect.height};
  bool empty = field.text.empty();
  // Wrap width 0 keeps a long text from wrapping at the field's edge; the clip below cuts off what
  // does not fit.
  TextTextures::Style style{PixelSize(field.fontSize), false, 0, TextAlignment::MiddleLeft,
                            {ToArgb(field.color)}};
  TextTextures::Line line = context.texts.Get(empty ? field.placeholder : field.text, style);
  SDL_FPoint topLeft = PlaceText(TextAlignment::MiddleLeft, inner, static_cast<float>(line.width),
                                 static_cast<float>(line.height));
  ClipTo(context.renderer, inner);
  DrawText(context, line, topLeft, Faded(alpha * (empty ? kPlaceholderAlpha : 1)));
  // On for the first half of each real second: at 12.3 s the caret shows, at 12.7 s it does not.
  bool caretOn = std::fmod(Time::realtimeSinceStartup(), 1.0) < 0.5;
  if (field.isFocused() && caretOn) {
    // In an empty field the line holds the placeholder, whose width must not push the caret away
    // from the left edge.
    float x = empty ? inner.x : topLeft.x + line.width;
    float h = style.pixelSize * 1.1f;
    FillRect(context.renderer, context.sprites.White(), {x + 1, inner.y + (inner.height - h) / 2, std::max(1.0f, 2 * Canvas::ScaleFactor()), h},
             ToSdlColor(field.color, alpha));
  }
  // Puts back the clip that DrawUi set; otherwise the objects drawn next would be cut to this
  // field.
  ClipTo(context.renderer, Letterbox::Area());
}

}  // namespace

void DrawUi(const DrawContext& context, const Scene& scene) {
  ClipTo(context.renderer, Letterbox::Area());
  ForEachInUiOrder(scene, [&](GameObject& object) {
    const UiRect* uiRect = object.GetComponent<UiRect>();
    if (!uiRect) return;
    float alpha = EffectiveAlpha(object);
    // Leaves before any text is looked up, so the texts of an object kept invisible fall out of
    // use and are dropped.
    if (alpha <= 0) return;
    Rect rect = uiRect->ScreenRect();
    if (const Image* image = Shown<Image>(object)) DrawImage(context, *image, rect, alpha);
    if (const Text* text = Shown<Text>(object)) DrawLabel(context, *text, rect, alpha);
    if (const InputField* field = Shown<InputField>(object)) DrawField(context, *field, rect, alpha);
  });
}

}  // namespace engine
