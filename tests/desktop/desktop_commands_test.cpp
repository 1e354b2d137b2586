// The desktop's script commands and settings, in this process.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/desktop/desktop_voice.h"
#include "app/desktop/register_desktop.h"
#include "engine/core/log.h"
#include "engine/render/sdl/font_finder.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/script/script_commands.h"

namespace fs = std::filesystem;

namespace {

// Builds by hand the command that a script line would give. The fixed line number 3 is the one
// expected in the error text "s.txt:3", and the arguments are joined with single spaces, so
// {"0.2", "0.3"} gives the text "0.2 0.3".
ScriptCommand Line(const std::string& name, std::vector<std::string> args) {
  ScriptCommand c;
  c.line = 3;
  c.name = name;
  c.args = args;
  for (const std::string& a : args) c.text += (c.text.empty() ? "" : " ") + a;
  return c;
}

}  // namespace

TEST(DesktopCommands, MicTakesOneLevelFromZeroToOneAndHoldsIt) {
  RegisterDesktop();
  const ScriptCommandDef* mic = ScriptCommands::Find("mic");
  ASSERT_TRUE(mic);
  struct Case {
    std::vector<std::string> args;
    bool ok;
  } cases[] = {{{"0.5"}, true}, {{"0"}, true}, {{"1"}, true}, {{"1.5"}, false},
               {{"-0.1"}, false}, {{"loud"}, false}, {{}, false}, {{"0.2", "0.3"}, false}};
  for (const Case& c : cases) {
    // check answers with a problem text, so an empty answer means that the line is accepted.
    EXPECT_EQ(mic->check(Line("mic", c.args)).empty(), c.ok) << ::testing::PrintToString(c.args);
  }
  engine::Engine engine;
  ScriptContext context(engine, "s.txt");
  // run is called directly here, without a check before it, and its effect is read from the shared
  // DesktopVoice instance.
  mic->run(Line("mic", {"0.8"}), context);
  EXPECT_FLOAT_EQ(DesktopVoice::Instance().level(), 0.8f);  // heard as it is, without a microphone
  mic->run(Line("mic", {"0"}), context);
  EXPECT_EQ(DesktopVoice::Instance().level(), 0);
}

TEST(DesktopCommands, ShotWithoutAWindowIsAnErrorLine) {
  RegisterDesktop();
  const ScriptCommandDef* shot = ScriptCommands::Find("shot");
  ASSERT_TRUE(shot);
  EXPECT_FALSE(shot->check(Line("shot", {})).empty());
  std::vector<std::string> lines;
  // The listener writes into the local vector by reference. It is removed before the assertions,
  // because a failing ASSERT leaves the test at once and would leave the listener pointing at a
  // dead vector.
  int id = engine::Log::AddListener([&](const std::string& line) { lines.push_back(line); });
  engine::Engine engine;
  ScriptContext context(engine, "s.txt");
  shot->run(Line("shot", {"/tmp/x.png"}), context);
  engine::Log::RemoveListener(id);
  // Exactly one line may be logged between adding and removing the listener, so an extra message
  // from the engine or the command also fails the test.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "error: script s.txt:3: shot: no window to take a picture of (a headless run)");
}

TEST(FontFinder, TheSettingFirstThenTheSystemsFonts) {
  fs::path dir = fs::path(HB_TEST_WORK_DIR) / "desktop" / "fonts";
  fs::create_directories(dir);
  std::string mine = (dir / "mine.ttf").string(), system = (dir / "system.ttc").string();
  std::ofstream(mine) << "x";
  std::ofstream(system) << "x";
  // This path is only named and no file is written there, unlike the two above, whose single byte
  // of content is enough for the finder.
  std::string missing = (dir / "missing.ttf").string();
  struct Case {
    const char* setting;
    std::vector<std::string> candidates;
    std::string found;
    bool complains;
  } cases[] = {
      {mine.c_str(), {system}, mine, false},
      {nullptr, {missing, system}, system, false},
      {"", {system}, system, false},
      {missing.c_str(), {system}, system, true},      // a setting that names no file is passed over
      {dir.c_str(), {system}, system, true},          // nor one that names a folder
      {nullptr, {missing}, "", false},
  };
  for (const Case& c : cases) {
    std::string problem;
    EXPECT_EQ(engine::FindFont(c.setting, c.candidates, problem), c.found) << (c.setting ? c.setting : "-");
    // The complaint is checked apart from the result: an unusable setting still finds the system
    // font but reports a problem, while a null or empty setting is passed over silently. Finding
    // no font among the candidates gives an empty path and no problem.
    EXPECT_EQ(!problem.empty(), c.complains) << problem;
  }
}
