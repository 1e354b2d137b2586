/*
 * Checks the basic promises of the store: values survive a reload, broken files are moved aside, a
 * killed save does no harm, and a save that cannot work returns false. The store is static, so
 * each test binds it with Open first, and a second Open stands for a restart of the program. Some
 * tests attach their own log listener, which refers to a local list and is therefore removed
 * before that list goes away.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/prefs/prefs_store.h"
#include "prefs_fixture.h"

namespace fs = std::filesystem;
using engine::Prefs;

TEST_F(PrefsTest, ValuesSurviveSaveAndReload) {
  Prefs::Open(path);
  EXPECT_FALSE(Prefs::HasKey("model"));
  EXPECT_EQ(Prefs::GetInt("model", 1), 1);
  Prefs::SetInt("model", 3);
  Prefs::SetInt("neg", -2147483647 - 1);
  Prefs::SetString("SavedTime", "20240319075034");
  Prefs::SetString("empty", "");
  ASSERT_TRUE(Prefs::Save());
  // Empties the store first, so the values checked below can only have come from the file.
  Prefs::DeleteAll();
  Prefs::Open(path);
  EXPECT_EQ(Prefs::GetInt("model"), 3);
  EXPECT_EQ(Prefs::GetInt("neg"), -2147483647 - 1);
  EXPECT_EQ(Prefs::GetString("SavedTime"), "20240319075034");
  // An empty string is still an entry, different from a missing key.
  EXPECT_TRUE(Prefs::HasKey("empty"));
  EXPECT_EQ(Prefs::GetInt("SavedTime", 7), 7) << "a string entry read as an integer";
  EXPECT_EQ(Prefs::GetString("model", "d"), "d");
}

TEST_F(PrefsTest, UnreadableFileIsKeptAsideAndTheStoreStartsEmpty) {
  // Four ways to be unreadable: broken syntax, valid JSON that is no object, an object cut short,
  // and a file of zero length.
  for (const char* text : {"{not json", "[1, 2]", "{\"a\": 1", ""}) {
    Write(path, text);
    std::vector<std::string> lines;
    int id = engine::Log::AddListener([&](const std::string& l) { lines.push_back(l); });
    engine::Log::SetQuiet(true);
    Prefs::Open(path);
    engine::Log::SetQuiet(false);
    engine::Log::RemoveListener(id);
    EXPECT_TRUE(Prefs::Entries().empty()) << text;
    ASSERT_EQ(lines.size(), 1u) << text;
    EXPECT_EQ(lines[0].rfind("error: ", 0), 0u);
    EXPECT_FALSE(fs::exists(path));
    fs::path aside;
    // The folder holds just the file set aside at this point, so the loop's last entry is that
    // file.
    for (auto& e : fs::directory_iterator(dir)) aside = e.path();
    std::ifstream in(aside);
    std::string kept((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(kept, text) << "the unreadable file is kept whole";
    // Without this the next round would find two files and could read the wrong one.
    fs::remove(aside);
  }
}

TEST_F(PrefsTest, KilledMidSaveLeavesTheOldOrTheNewFileWhole) {
#ifdef __EMSCRIPTEN__
  GTEST_SKIP() << "no processes to kill in a browser or under Node";
#endif
  Prefs::Open(path);
  // A large value lengthens each save, which makes it likelier that a kill lands inside one.
  Prefs::SetString("blob", std::string(200000, 'a'));
  ASSERT_TRUE(Prefs::Save());
  for (int round = 0; round < 10; ++round) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child never leaves this loop, so it cannot run on into the rest of the test; only the
    // kill ends it.
    if (child == 0) {
      for (int i = 0;; ++i) {
        Prefs::SetString("blob", std::string(200000 + i % 7, static_cast<char>('b' + i % 20)));
        Prefs::Save();
      }
    }
    // The wait grows from 2 ms in round 0 to 15.5 ms in round 9, so the kills fall at different
    // points of a save.
    usleep(2000 + round * 1500);
    kill(child, SIGKILL);
    // Once the child is reaped, nothing writes to the file while it is read.
    waitpid(child, nullptr, 0);
    std::ifstream in(path);
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(doc.is_discarded()) << "round " << round;
    EXPECT_GE(doc["blob"].get<std::string>().size(), 200000u);
  }
}

TEST_F(PrefsTest, SaveToAnUnwritablePlaceFailsAndSaysSo) {
  // A regular file stands where a folder is needed, so the save fails even for root, whom
  // permission bits would not stop.
  Write((dir / "file").string(), "x");
  Prefs::Open((dir / "file" / "prefs.json").string());
  Prefs::SetInt("a", 1);
  std::vector<std::string> lines;
  int id = engine::Log::AddListener([&](const std::string& l) { lines.push_back(l); });
  engine::Log::SetQuiet(true);
  EXPECT_FALSE(Prefs::Save());
  engine::Log::SetQuiet(false);
  engine::Log::RemoveListener(id);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].rfind("error: cannot save preferences", 0), 0u);
}

TEST_F(PrefsTest, UnreadableFilesAreKeptAsideUnderNumberedNames) {
  engine::Log::SetQuiet(true);
  for (const char* text : {"{not json", "[1]", "42"}) {
    Write(path, text);
    // Each open moves the file away and frees its name for the next round, so the numbers climb
    // from 1 to 3.
    Prefs::Open(path);
  }
  engine::Log::SetQuiet(false);
  std::vector<std::string> names;
  for (auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"prefs.json.unreadable-1", "prefs.json.unreadable-2",
                                             "prefs.json.unreadable-3"}));
}

TEST_F(PrefsTest, OpeningAMissingOrUnreadableFileDropsThePreviousEntries) {
  // The empty text stands for a missing file: nothing is written for it below.
  for (const char* text : {"", "{not json"}) {
    Prefs::Open(path);
    Prefs::SetInt("model", 3);
    Prefs::SetString("SavedTime", "20240319075034");
    const std::string other = (dir / "other.json").string();
    if (*text) Write(other, text);
    engine::Log::SetQuiet(true);
    Prefs::Open(other);
    engine::Log::SetQuiet(false);
    EXPECT_TRUE(Prefs::Entries().empty()) << (*text ? "unreadable" : "missing");
    EXPECT_FALSE(Prefs::HasKey("model"));
  }
}

TEST_F(PrefsTest, SaveWithoutAFileFails) {
  Prefs::Open("");
  Prefs::SetInt("model", 2);
  EXPECT_FALSE(Prefs::Save());
}
