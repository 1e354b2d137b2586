#pragma once
#include <functional>
#include <string>

#include "engine/core/math.h"

namespace engine {
class GameObject;
class Image;
class Scene;
class Text;
}  // namespace engine

// Small builders of the main scene's UI objects, in reference pixels from the parent's centre.
namespace main_scene_ui {

inline constexpr engine::Vector2 kFullScreen{540, 960};
inline constexpr engine::Color kWhite{1, 1, 1, 1};
inline constexpr engine::Color kInk{0.33f, 0.22f, 0.13f, 1};
inline constexpr engine::Color kOutline{0.2f, 0.12f, 0.06f, 0.85f};  // labels over the sky

engine::GameObject& UiObject(engine::Scene& scene, engine::GameObject& parent, std::string name,
                             engine::Vector2 position, engine::Vector2 size);
// A full-screen panel that fades in and out as a whole.
engine::GameObject& Panel(engine::Scene& scene, engine::GameObject& canvas, const char* name,
                          bool shown);
engine::Text& Label(engine::Scene& scene, engine::GameObject& parent, const char* name,
                    std::string text, engine::Vector2 position, int fontSize,
                    engine::Color color = kWhite);
engine::Image& Picture(engine::Scene& scene, engine::GameObject& parent, const char* name,
                       const char* sprite, engine::Vector2 position);
engine::GameObject& ButtonOn(engine::Scene& scene, engine::GameObject& parent, const char* name,
                             std::string text, engine::Vector2 position, engine::Vector2 size,
                             std::function<void()> click);

}  // namespace main_scene_ui
