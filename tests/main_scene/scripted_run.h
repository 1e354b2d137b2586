#pragma once
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace main_scene_test {

using nlohmann::json;

// Headless runs of the game in this process, each in a scratch folder of its own with its
// preferences, log and final dump there. Scripts may also use "snapshot PATH", which copies the
// preferences file as it is on disk at that moment.
class ScriptedRun : public ::testing::Test {
 protected:
  void SetUp() override;

  // Runs SCRIPT with EXTRA options; the exit code.
  int Run(const std::string& script, const std::vector<std::string>& extra = {});

  std::string path(const std::string& name) const { return dir_ + "/" + name; }
  // SCRIPT with each @NAME of NAMES written as the path of that file of the run's folder.
  std::string InFolder(std::string script, std::initializer_list<const char*> names) const;
  void WritePrefs(const std::string& jsonText) const;
  json Dump(const std::string& name = "dump.json") const;
  json File(const std::string& name) const;  // a JSON file of the folder
  std::string Log() const;
  std::string err;  // standard error of the last run
  bool storeBuild = true;  // false: the settings build

  std::string dir_;
};

// The object at PATH in DUMP; fails the test when there is none.
const json& Object(const json& dump, const std::string& objectPath);
std::vector<const json*> ObjectsNamed(const json& dump, const std::string& name);
float X(const json& object);
float Y(const json& object);
float VelocityY(const json& object);
// The numbers of the first BIRDS birds whose velocity in DUMP is a fresh flap's, as "013".
std::string Flapped(const json& dump, int birds);

}  // namespace main_scene_test
