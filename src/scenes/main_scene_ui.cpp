/*
 * Small builders that create UI objects and return a reference to the part the caller is likely to
 * go on configuring. They are layered: every object starts in UiObject, which gives it a parent
 * and a rectangle, and the others add an image, a text, a fade group or a button to it. Pictures
 * are looked up by name in the main scene's art table. The scene creates the objects, so callers
 * keep only references or pointers.
 */
#include "scenes/main_scene_ui.h"

#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "scenes/main_scene_art.h"
#include "ui/ui_mananger.h"

namespace main_scene_ui {

using engine::Vector2;

engine::GameObject& UiObject(engine::Scene& scene, engine::GameObject& parent, std::string name,
                             Vector2 position, Vector2 size) {
  engine::GameObject& object = scene.Create(std::move(name), &parent.transform());
  auto& rect = object.AddComponent<engine::UiRect>();
  rect.position = position;
  rect.size = size;
  return object;
}

engine::GameObject& Panel(engine::Scene& scene, engine::GameObject& canvas, const char* name,
                          bool shown) {
  engine::GameObject& panel = UiObject(scene, canvas, name, {}, kFullScreen);
  auto& group = panel.AddComponent<engine::CanvasGroup>();
  // The group is added first because the manager on the same object needs a pointer to it.
  panel.AddComponent<UIMananger>().canvasGroup = &group;
  // Set last, once the components are in place. Children added later to a hidden panel stay hidden
  // with it.
  panel.SetActive(shown);
  return panel;
}

engine::Text& Label(engine::Scene& scene, engine::GameObject& parent, const char* name,
                    std::string text, Vector2 position, int fontSize, engine::Color color) {
  // The box is a fixed 500 wide and one and a half font sizes high, so size 30 gives 500 x 45.
  // Longer texts or several lines need another size set by the caller.
  engine::GameObject& object = UiObject(scene, parent, name, position, {500, fontSize * 1.5f});
  auto& label = object.AddComponent<engine::Text>();
  label.text = std::move(text);
  label.fontSize = fontSize;
  label.color = color;
  label.bold = true;
  return label;
}

engine::Image& Picture(engine::Scene& scene, engine::GameObject& parent, const char* name,
                       const char* sprite, Vector2 position) {
  const engine::Sprite art = main_scene_art::Sprite(sprite);
  // The rectangle takes the picture's own pixel size, so "medal" is 88 x 88. An unknown name
  // yields a default sprite, whose size is then used.
  engine::GameObject& object = UiObject(scene, parent, name, position, art.pixelSize);
  auto& image = object.AddComponent<engine::Image>();
  image.sprite = art;
  return image;
}

// The button picture is given the requested rectangle, whatever its own 200 x 80 pixels. The
// handler is moved into the click event, so what it captures by reference must live as long as the
// button.
engine::GameObject& ButtonOn(engine::Scene& scene, engine::GameObject& parent, const char* name,
                             std::string text, Vector2 position, Vector2 size,
                             std::function<void()> click) {
  engine::GameObject& object = UiObject(scene, parent, name, position, size);
  object.AddComponent<engine::Image>().sprite = main_scene_art::Sprite("button");
  object.AddComponent<engine::Button>().onClick.AddListener(std::move(click));
  auto& label = Label(scene, object, "label", std::move(text), {}, 26, kInk);
  // Replaces Label's default 500 x 39 box with the button's own size; otherwise the caption's box
  // would reach past a narrow button, such as one 96 wide, and over its neighbours.
  label.gameObject().GetComponent<engine::UiRect>()->size = size;
  return object;
}

}  // namespace main_scene_ui
