#pragma once
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace main_scene_test {

// Headless runs of the two executables (store "hoverbirds", settings "hoverbirds-settings")
// over a test ad configuration whose every placement fills after 0.2 s and whose videos last
// 2 s, each test in a scratch folder with its preferences, log and dumps; the clock starts
// where the test says and date texts are en-US.
class AdRun : public ::testing::Test {
 protected:
  void SetUp() override;

  // Runs SCRIPT (PATH in it stands for the folder) on PROGRAM with EXTRA options; exit code.
  int Run(const std::string& program, const std::string& script,
          const std::vector<std::string>& extra = {});
  int Settings(const std::string& script, const std::vector<std::string>& extra = {}) {
    return Run("hoverbirds-settings", script, extra);
  }
  int Store(const std::string& script, const std::vector<std::string>& extra = {}) {
    return Run("hoverbirds", script, extra);
  }

  std::string path(const std::string& name) const { return dir_ + "/" + name; }
  void WritePrefs(const nlohmann::json& prefs) const;
  // The test ad configuration with PATCH merged into it (RFC 7386) for the next runs.
  void PatchAdConfig(const nlohmann::json& patch) const;
  nlohmann::json File(const std::string& name) const;
  std::string Log() const;
  // The text of the object at OBJECTPATH in the dump NAME.
  std::string Text(const std::string& name, const std::string& objectPath) const;

  std::string clock = "2024-03-19T07:49:04";  // --clock of the next run
  std::string dir_;
};

}  // namespace main_scene_test
