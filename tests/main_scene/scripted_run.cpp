/*
 * Drives the game in-process for the scene tests: a script and preferences go into a folder per
 * test, RunGame plays them, and the JSON it dumps there is read back and searched. Runs within one
 * test share that folder, so preferences saved by one run are the next run's starting point unless
 * WritePrefs replaces them.
 */
#include "scripted_run.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/runner/run_game.h"
#include "engine/prefs/prefs_store.h"
#include "engine/runtime/script/script_commands.h"
#include "scenes/register_scenes.h"

namespace main_scene_test {
namespace {

std::string ReadText(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void RegisterSnapshot() {
  ScriptCommands::Register({"snapshot", "snapshot PATH", "copies the preferences file to PATH",
                            ScriptCommands::Words(1), [](const ScriptCommand& c, ScriptContext&) {
                              std::filesystem::copy_file(
                                  engine::Prefs::Path(), c.args[0],
                                  std::filesystem::copy_options::overwrite_existing);
                            }});
}

}  // namespace

// The folder is emptied before the test and not after it, so the files of the last run stay there
// to be looked at.
void ScriptedRun::SetUp() {
  RegisterScenes();
  RegisterSnapshot();
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  dir_ =
      std::string(HB_TEST_WORK_DIR) + "/main_scene/" + info->test_suite_name() + "." + info->name();
  std::filesystem::remove_all(dir_);
  std::filesystem::create_directories(dir_);
}

int ScriptedRun::Run(const std::string& script, const std::vector<std::string>& extra) {
  // The temporary stream closes at the end of this statement, so the script is complete on disk
  // before the game opens it.
  std::ofstream(path("script.txt")) << script;
  std::vector<std::string> args = {
      "--headless", "--script",      path("script.txt"), "--prefs",         path("prefs.json"),
      "--log",      path("log.txt"), "--dump",           path("dump.json"), "--seed",
      "5"};
  // Extras follow the defaults, so a test's "--seed 7" comes after the "--seed 5" above.
  args.insert(args.end(), extra.begin(), extra.end());
  std::ostringstream out, errors;
  const int code = RunGame(args, "hoverbirds", storeBuild, out, errors);
  err = errors.str();
  return code;
}

std::string ScriptedRun::InFolder(std::string script,
                                  std::initializer_list<const char*> names) const {
  for (const char* name : names) {
    const std::string mark = std::string("@") + name;
    // Replaces every occurrence, searching again from the start each time; the inserted path must
    // therefore not contain the mark itself.
    for (std::size_t at = script.find(mark); at != std::string::npos; at = script.find(mark)) {
      script.replace(at, mark.size(), path(name));
    }
  }
  return script;
}

void ScriptedRun::WritePrefs(const std::string& jsonText) const {
  std::ofstream(path("prefs.json")) << jsonText;
}

json ScriptedRun::Dump(const std::string& name) const { return File(name); }

json ScriptedRun::File(const std::string& name) const {
  // Parsing without exceptions: a missing or malformed file gives a discarded value instead of a
  // throw.
  return json::parse(ReadText(path(name)), nullptr, false);
}

std::string ScriptedRun::Log() const { return ReadText(path("log.txt")); }

// The result refers into the dump, so keep the dump alive while using it; the static empty object
// keeps the failure case's reference valid.
const json& Object(const json& dump, const std::string& objectPath) {
  static const json none = json::object();
  for (const json& o : dump["objects"]) {
    if (o["path"] == objectPath) return o;
  }
  ADD_FAILURE() << "no object " << objectPath;
  return none;
}

std::vector<const json*> ObjectsNamed(const json& dump, const std::string& name) {
  std::vector<const json*> found;
  for (const json& o : dump["objects"]) {
    if (o["name"] == name) found.push_back(&o);
  }
  return found;
}

float X(const json& object) { return object.value("position", json::array({0, 0, 0}))[0]; }
float Y(const json& object) { return object.value("position", json::array({0, 0, 0}))[1]; }
float VelocityY(const json& object) { return object.value("velocity", json::array({0, 0}))[1]; }

std::string Flapped(const json& dump, int birds) {
  std::string flapped;
  for (int i = 0; i < birds; ++i) {
    // The exact comparison holds only until gravity changes the speed, so dump right after the
    // tap. With birds 0 and 2 of four at 6, the result is "02".
    if (VelocityY(Object(dump, "Bird" + std::to_string(i))) == 6) flapped += std::to_string(i);
  }
  return flapped;
}

}  // namespace main_scene_test
