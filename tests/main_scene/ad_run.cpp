/*
 * Runs a game executable as a child process through the shell and reads back the files it leaves.
 * SetUp empties the test's folder and writes the ad configuration there. Run then writes the
 * script, hands the folder's files over as options and waits for the exit, so WritePrefs and
 * PatchAdConfig belong before it, and Log, File and Text after it. Nothing is cleared between two
 * runs of one test, so the second starts from the preferences the first one left.
 */
#include "ad_run.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "scripted_run.h"

namespace main_scene_test {
namespace {

constexpr const char* kAdConfig = R"({
  "appId": "a0123456789abc",
  "appKey": "0123456789abcdef0123456789abcdef",
  "placements": {
    "rewarded": ["b00000000000a1", "b00000000000a2", "b00000000000a3"],
    "rewardedDefault": "b00000000000a1",
    "fullscreen": "b00000000000f1",
    "interstitial": "b00000000000f2",
    "banner": "b00000000000c1",
    "native": "b00000000000d1",
    "splash": "b00000000000e1"
  },
  "defaultSources": [
    {"name": "TestAds", "adUnitId": "test-unit-1", "ecpm": 10, "latency": [0.2, 0.2]}
  ],
  "videoSeconds": 2
})";

std::string ReadText(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// WORD must hold no single quote itself, since that would end the quoting early.
std::string Quoted(const std::string& word) { return "'" + word + "'"; }

}  // namespace

void AdRun::SetUp() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  // A parameterized test has slashes in its names, which become nested folders here;
  // create_directories makes the whole chain.
  dir_ = std::string(HB_TEST_WORK_DIR) + "/ad_runs/" + info->test_suite_name() + "." + info->name();
  std::filesystem::remove_all(dir_);
  std::filesystem::create_directories(dir_);
  std::ofstream(path("ads.json")) << kAdConfig;
}

int AdRun::Run(const std::string& program, const std::string& script,
               const std::vector<std::string>& extra) {
  std::string text = script;
  for (std::size_t at = text.find("PATH"); at != std::string::npos; at = text.find("PATH", at))
    text.replace(at, 4, dir_);
  // The temporary stream closes at the end of the statement, so the script is complete before the
  // child starts.
  std::ofstream(path("script.txt")) << text;
  std::string command = "env LC_ALL=C LANG=C " + Quoted(std::string(HB_BIN_DIR) + "/" + program);
  std::vector<std::string> args = {
      "--headless", "--script",      path("script.txt"), "--prefs",         path("prefs.json"),
      "--log",      path("log.txt"), "--dump",           path("dump.json"), "--seed",
      "5",          "--ad-config",   path("ads.json"),   "--clock",         clock};
  args.insert(args.end(), extra.begin(), extra.end());
  for (const std::string& arg : args) command += " " + Quoted(arg);
  command += " 2> " + Quoted(path("stderr.txt"));
  const int status = std::system(command.c_str());
  // An end by signal gives -1, which no test can mistake for success.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void AdRun::PatchAdConfig(const nlohmann::json& patch) const {
  // Starts from the built-in text, not from the file, so a second patch replaces the first instead
  // of adding to it.
  nlohmann::json config = nlohmann::json::parse(kAdConfig);
  config.merge_patch(patch);
  std::ofstream(path("ads.json")) << config.dump();
}

void AdRun::WritePrefs(const nlohmann::json& prefs) const {
  std::ofstream(path("prefs.json")) << prefs.dump();
}

nlohmann::json AdRun::File(const std::string& name) const {
  // With exceptions off, a missing or broken file gives a discarded value instead of a throw.
  return nlohmann::json::parse(ReadText(path(name)), nullptr, false);
}

std::string AdRun::Log() const { return ReadText(path("log.txt")); }

std::string AdRun::Text(const std::string& name, const std::string& objectPath) const {
  return Object(File(name), objectPath).value("text", "");
}

}  // namespace main_scene_test
