/*
 * Builds one scene out of a canvas, a small physics world and some plain objects, and lets what
 * happens in it end up in object state or in the preferences, where a test can read it after the
 * run. The scene manager gets a callback that makes the objects in three fixed steps. Engine calls
 * then reach the components, which write to the preferences and in several cases read the old
 * value first, so the preferences are the state they share.
 */
#include "test_scene.h"

#include <cstdio>

#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/platform/launch_config.h"
#include "engine/platform/wall_clock.h"
#include "engine/prefs/prefs_store.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/text_mesh.h"
#include "engine/ui/ui_rect.h"

namespace {

using engine::Prefs;

// For a year of four digits the result has a fixed width, such as "2031-04-05T06:07:08.009": 23
// characters and the end mark, which fit the buffer.
std::string IsoText(const engine::LocalDateTime& t) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03d", t.year, t.month, t.day,
                t.hour, t.minute, t.second, t.millisecond);
  return text;
}

// Appends to a single string, so the order of events survives: a lost focus followed by the end
// gives "focus:0 quit ". The last event keeps its space too, and the windowed test compares it
// that way.
void Record(const std::string& event) {
  Prefs::SetString("events", Prefs::GetString("events") + event + " ");
}

class Probe : public engine::Component {
 public:
  void Awake() override {
    const engine::LaunchConfig& launch = engine::LaunchConfig::Current();
    Prefs::SetInt("debug", launch.debug);
    Prefs::SetInt("isTapTap", launch.isTapTap);
    Prefs::SetInt("autopilot", launch.autopilot);
    Prefs::SetString("screen", std::to_string(engine::Screen::width()) + "x" +
                                   std::to_string(engine::Screen::height()));
    Prefs::SetInt("random", engine::Random::Range(0, 1000000));
  }
  void Update() override {
    // The count goes on from the stored number, so preferences kept from an earlier run would add
    // to it.
    Prefs::SetInt("frames", Prefs::GetInt("frames") + 1);
    Prefs::SetString("wall", IsoText(engine::WallClock::NowLocal()));
    if (engine::Input::GetKeyDown(engine::Key::Escape)) engine::Application::Quit();
  }
  void OnApplicationFocus(bool focus) override { Record("focus:" + std::to_string(focus)); }
  void OnApplicationPause(bool paused) override { Record("pause:" + std::to_string(paused)); }
  void OnApplicationQuit() override { Record("quit"); }
};

class PadCounter : public engine::Component {
 public:
  void OnMouseDown() override { Prefs::SetInt("padDowns", Prefs::GetInt("padDowns") + 1); }
};

engine::GameObject& UiObject(engine::Scene& scene, const char* name, engine::Transform& parent,
                             engine::Vector2 position) {
  engine::GameObject& object = scene.Create(name, &parent);
  auto& rect = object.AddComponent<engine::UiRect>();
  rect.size = {200, 80};
  rect.position = position;
  return object;
}

void BuildUi(engine::Scene& scene) {
  engine::GameObject& canvas = scene.Create("Canvas");
  canvas.AddComponent<engine::Canvas>();
  canvas.AddComponent<engine::CanvasGroup>().alpha = 0.5f;
  auto& label =
      UiObject(scene, "CountLabel", canvas.transform(), {0, 300}).AddComponent<engine::Text>();
  // The click listener below holds this label by reference and reads its text back as the count.
  // The label must therefore live as long as the button, and its text must start as a number, or
  // std::stoi throws.
  label.text = "0";
  engine::GameObject& button = UiObject(scene, "CountButton", canvas.transform(), {0, 100});
  button.AddComponent<engine::Image>().sprite.name = "button_play";
  button.AddComponent<engine::Button>().onClick.AddListener(
      [&label] { label.text = std::to_string(std::stoi(label.text) + 1); });
  auto& field = UiObject(scene, "NameField", canvas.transform(), {0, -100})
                    .AddComponent<engine::InputField>();
  field.onEndEdit.AddListener([](const std::string& text) { Prefs::SetString("name", text); });
}

void BuildWorld(engine::Scene& scene) {
  engine::GameObject& camera = scene.Create("Camera");
  camera.transform().SetPosition({0, 0, -10});
  camera.AddComponent<engine::Camera>();
  engine::GameObject& ball = scene.Create("Ball");
  ball.transform().SetPosition({0, 3, 0});
  ball.AddComponent<engine::Rigidbody2D>();
  ball.AddComponent<engine::BoxCollider2D>();
  ball.AddComponent<engine::SpriteRenderer>().sprite.name = "bird_0";
  engine::GameObject& pad = scene.Create("Pad");
  pad.transform().SetPosition({-2, -3, 0});
  pad.AddComponent<engine::BoxCollider2D>();
  pad.AddComponent<PadCounter>();
  engine::GameObject& zone = scene.Create("Zone");
  zone.transform().SetPosition({3, 3, 0});
  zone.AddComponent<engine::BoxCollider2D>().SetTrigger(true);
}

void BuildPlainObjects(engine::Scene& scene) {
  engine::GameObject& tilted = scene.Create("Tilted");
  tilted.transform().SetLocalRotation(270);
  // The offset is local: with the parent turned by three quarters, the child's 1 along x comes out
  // along the world's y axis.
  scene.Create("Child", &tilted.transform()).transform().SetLocalPosition({1, 0, 0});
  tilted.AddComponent<engine::TextMesh>().text = "world text";
  engine::GameObject& hidden = scene.Create("Hidden");
  scene.Create("Inner", &hidden.transform());
  // The call goes to the parent alone, so Inner can be inactive only through it.
  hidden.SetActive(false);
  engine::GameObject& probe = scene.Create("Probe");
  probe.AddComponent<Probe>();
  // Keeps the counting and event recording going when a run loads another scene.
  scene.DontDestroyOnLoad(probe);
}

}  // namespace

void RegisterRunnerTestScene() {
  engine::SceneManager::Register("RunnerTest", [](engine::Scene& scene) {
    // The canvas and its label must stay the first two objects made: the windowed test reads the
    // label as object 1 of the dump.
    BuildUi(scene);
    BuildWorld(scene);
    BuildPlainObjects(scene);
  });
}
