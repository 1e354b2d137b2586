/*
 * Takes a snapshot of a run as JSON and writes it to a file. StateDump joins the run-wide values
 * to one entry for each object of the scene, made by ObjectJson. That entry starts with keys every
 * object has; the Add helpers then add theirs only where the component they look for exists, so a
 * missing key means "does not apply", not zero or empty. Floats of the objects go through Tidy to
 * keep the numbers short.
 */
#include "app/runner/state_dump.h"

#include <cstdlib>

#include "app/runner/ad_dump.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/decimal_text.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/platform/atomic_file.h"
#include "engine/prefs/prefs_store.h"
#include "engine/render/interpolator.h"
#include "engine/render/letterbox.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/text_mesh.h"
#include "engine/ui/ui_rect.h"
#include "game/game_mananger.h"
#include "game/game_pause.h"

namespace {

using nlohmann::json;

// A float as the shortest decimal that reads back as it (0.1f is 0.1, not 0.100000001...).
double Tidy(float value) { return std::strtod(engine::ShortestDecimal(value).c_str(), nullptr); }

// Climbs from the object to its root, putting each parent's name in front, as in
// "Root/Panel/Button". Names are used as they are, so two siblings with the same name share one
// path.
std::string PathOf(const engine::GameObject& object) {
  std::string path = object.name;
  for (const engine::Transform* t = object.transform().parent(); t; t = t->parent()) {
    path = t->gameObject().name + "/" + path;
  }
  return path;
}

void AddText(const engine::GameObject& object, json& out) {
  // The order is a priority: an object with several of these components reports one text, the
  // input field's before a Text's and a Text's before a TextMesh's.
  if (auto* field = object.GetComponent<engine::InputField>()) {
    out["text"] = field->text;
  } else if (auto* text = object.GetComponent<engine::Text>()) {
    out["text"] = text->text;
  } else if (auto* mesh = object.GetComponent<engine::TextMesh>()) {
    out["text"] = mesh->text;
  }
}

void AddLooks(const engine::GameObject& object, json& out) {
  // This is the alpha of the object's own group; groups further up the hierarchy are not
  // multiplied in.
  if (auto* group = object.GetComponent<engine::CanvasGroup>()) out["alpha"] = Tidy(group->alpha);
  if (auto* renderer = object.GetComponent<engine::SpriteRenderer>()) {
    out["sprite"] = renderer->sprite.name;
  } else if (auto* image = object.GetComponent<engine::Image>()) {
    out["sprite"] = image->sprite.name;
  }
}

json RectJson(const engine::Rect& r) {
  return json::array({Tidy(r.x), Tidy(r.y), Tidy(r.width), Tidy(r.height)});
}

// Window pixels [x, y, w, h] of a UI object that is drawn.
void AddScreenRect(const engine::GameObject& object, json& out) {
  const auto* rect = object.GetComponent<engine::UiRect>();
  // An inactive object gets no "screenRect" at all, so a reader can take the key as a sign that
  // the rect is in use.
  if (rect && object.activeInHierarchy()) out["screenRect"] = RectJson(rect->ScreenRect());
}

void AddPhysics(const engine::GameObject& object, json& out) {
  if (auto* body = object.GetComponent<engine::Rigidbody2D>()) {
    engine::Vector2 v = body->velocity();
    out["velocity"] = json::array({Tidy(v.x), Tidy(v.y)});
    out["simulated"] = body->simulated();
  }
  // Looked up apart from the body, since a collider may stand on an object without a Rigidbody2D.
  if (auto* collider = object.GetComponent<engine::Collider2D>()) {
    out["trigger"] = collider->isTrigger();
  }
}

json Vector3Json(engine::Vector3 v) { return json::array({Tidy(v.x), Tidy(v.y), Tidy(v.z)}); }

// The pose an interpolated object was drawn at last; "position" stays the simulation's.
void AddDrawnPosition(const engine::GameObject& object, json& out) {
  const auto* interpolator = object.GetComponent<engine::Interpolator>();
  // With the interpolator disabled or its object inactive the key is left out, and only "position"
  // remains.
  if (interpolator && interpolator->isActiveAndEnabled()) {
    out["drawnPosition"] = Vector3Json(interpolator->drawnPosition());
  }
}

json ObjectJson(const engine::GameObject& object) {
  json out = {
      {"path", PathOf(object)},
      {"name", object.name},
      {"active", object.activeInHierarchy()},
      {"activeSelf", object.activeSelf()},
      {"position", Vector3Json(object.transform().position())},
      {"rotation", Tidy(engine::NormalizeAngle(object.transform().rotation()))},
  };
  AddText(object, out);
  AddLooks(object, out);
  AddScreenRect(object, out);
  AddDrawnPosition(object, out);
  AddPhysics(object, out);
  return out;
}

// The points of each bird in play in the main scene's game (none elsewhere).
json PlayerScoresJson() {
  json scores = json::array();
  if (const GameMananger* gm = GameMananger::instance) {
    // The length follows playerCount, not the score list: a bird without an entry yet counts as 0,
    // so playerCount 2 with scores {5} gives [5, 0]. The size test also keeps the index inside the
    // vector.
    for (int i = 0; i < gm->playerCount; ++i) {
      const auto at = static_cast<std::size_t>(i);
      scores.push_back(at < gm->playerScores.size() ? gm->playerScores[at] : 0);
    }
  }
  return scores;
}

json PrefsJson() {
  // Made an object from the start, because a default json is null and would be written as null
  // when there are no preferences. The score and object lists start as arrays for the same reason.
  json prefs = json::object();
  for (const auto& [key, value] : engine::Prefs::Entries()) {
    // The generic lambda stores whichever type the variant holds, so a number stays a number and a
    // text stays a text. The key is captured under its own name because a structured binding
    // cannot be captured directly before C++20.
    std::visit([&prefs, &key = key](const auto& v) { prefs[key] = v; }, value);
  }
  return prefs;
}

}  // namespace

json StateDump(const engine::Scene& scene) {
  json objects = json::array();
  for (const engine::GameObject* object : scene.objects()) objects.push_back(ObjectJson(*object));
  // A braced list of pairs that each begin with a string becomes a JSON object. Its keys are kept
  // sorted, so the order here does not show in the file. "replaying" is false when there is no
  // GameMananger, since the instance is tested first.
  return {
      {"scene", scene.name()},
      {"time", engine::Time::time()},
      {"realtime", engine::Time::realtimeSinceStartup()},
      {"timeScale", Tidy(engine::Time::timeScale())},
      {"masterVolume", Tidy(engine::AudioListener::volume())},
      {"viewport", RectJson(engine::Letterbox::Area())},
      {"paused", GamePause::IsPaused()},
      {"playerScores", PlayerScoresJson()},
      {"replaying", GameMananger::instance && GameMananger::instance->replaying},
      {"prefs", PrefsJson()},
      {"ads", AdsDump()},
      {"objects", std::move(objects)},
  };
}

// The whole text is built in memory before the file is touched. The library's default handling of
// bad UTF-8 throws, which would lose the dump over a single label.
bool WriteStateDump(const engine::Scene& scene, const std::string& path, std::string& problem) {
  // Text that is not UTF-8 (an object's name, a label's text) is written with replacement
  // characters: the dump stays JSON.
  const std::string text =
      StateDump(scene).dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  return engine::WriteFileAtomically(path, text, problem);
}
