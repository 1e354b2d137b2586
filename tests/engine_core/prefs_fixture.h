/*
 * Gives each preferences test its own folder and helpers to write, read and list files and to
 * catch log lines. The store and the log are static, so TearDown unbinds the store before the
 * folder goes, and LinesOf removes its listener before its list goes out of scope.
 */
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/prefs/prefs_store.h"

// A fresh folder for the running test's preferences file; the store is unbound afterwards.
class PrefsTest : public ::testing::Test {
 protected:
  std::filesystem::path dir;
  std::string path;
  void SetUp() override {
    // The process id and test name keep test programs running side by side out of each other's
    // folders.
    dir = std::filesystem::path(HB_TEST_WORK_DIR) /
          ("prefs-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    path = (dir / "prefs.json").string();
  }
  void TearDown() override {
    engine::Prefs::Open("");
    std::filesystem::remove_all(dir);
  }
  static void Write(const std::string& file, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // the caller goes on.
    std::ofstream(file) << text;
  }
  static std::string Read(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
  }
  // The game-log lines that RUN writes, kept off the terminal.
  static std::vector<std::string> LinesOf(const std::function<void()>& run) {
    std::vector<std::string> lines;
    int id = engine::Log::AddListener([&](const std::string& l) { lines.push_back(l); });
    engine::Log::SetQuiet(true);
    run();
    engine::Log::SetQuiet(false);
    engine::Log::RemoveListener(id);
    return lines;
  }
  std::vector<std::string> FilesInDir() const {
    std::vector<std::string> names;
    for (auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename());
    // Directory order is unspecified; sorting lets tests compare whole lists.
    std::sort(names.begin(), names.end());
    return names;
  }
};
