// The store beside other writers of its file (the time tool saves it while the game runs), and
// files that no writer of ours makes: nested past the limit.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "prefs_fixture.h"

using engine::Prefs;
using nlohmann::json;

namespace {

json ReadJson(const std::string& file) { return json::parse(std::ifstream(file)); }

std::string Nested(int levels) {
  return "{\"deep\": " + std::string(levels, '[') + std::string(levels, ']') + ", \"kept\": 1}";
}

// This process sets, changes and deletes some keys while another writer saves the file: each
// key ends as its last writer left it, and the store then reads what the file holds.
TEST_F(PrefsTest, ASaveWritesItsOwnChangesOverWhatAnotherWriterSavedMeanwhile) {
  Write(path, R"({"mine": 1, "theirs": "old", "gone": 2, "untouched": 3, "dropped": 4})");
  Prefs::Open(path);
  Prefs::SetInt("mine", 5);
  Prefs::DeleteKey("gone");
  Prefs::SetString("added", "here");
  // Meanwhile the other writer changes one key, deletes one, adds one, and writes "mine" too.
  Write(path, R"({"mine": 9, "theirs": "new", "gone": 2, "untouched": 3, "fresh": "t"})");
  ASSERT_TRUE(Prefs::Save());
  EXPECT_EQ(ReadJson(path),
            json::parse(R"({"mine": 5, "theirs": "new", "untouched": 3, "fresh": "t",
                            "added": "here"})"));
  EXPECT_EQ(Prefs::GetString("theirs"), "new");
  EXPECT_FALSE(Prefs::HasKey("dropped"));
  // Saved, the store is in step: the other writer's next change is kept in turn.
  Write(path, R"({"mine": 5, "theirs": "newer", "untouched": 3, "fresh": "t", "added": "here"})");
  Prefs::SetInt("untouched", 30);
  ASSERT_TRUE(Prefs::Save());
  EXPECT_EQ(ReadJson(path)["theirs"], "newer");
  EXPECT_EQ(ReadJson(path)["untouched"], 30);
}

TEST_F(PrefsTest, AfterDeleteAllASaveWritesOnlyThisProcesssEntries) {
  Write(path, R"({"a": 1})");
  Prefs::Open(path);
  Prefs::DeleteAll();
  Prefs::SetInt("b", 2);
  Write(path, R"({"a": 1, "c": 3})");
  ASSERT_TRUE(Prefs::Save());
  EXPECT_EQ(ReadJson(path), json::parse(R"({"b": 2})"));
}

TEST_F(PrefsTest, AFileMadeUnreadableMeanwhileIsSetAsideAndTheSaveWritesThisRunsEntries) {
  Write(path, R"({"a": 1})");
  Prefs::Open(path);
  Write(path, "{not json");
  std::vector<std::string> lines = LinesOf([] { EXPECT_TRUE(Prefs::Save()); });
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("kept as " + path + ".unreadable-1"), std::string::npos) << lines[0];
  EXPECT_EQ(Read(path + ".unreadable-1"), "{not json");
  EXPECT_EQ(ReadJson(path), json::parse(R"({"a": 1})"));
}

// Two processes save the same file over and over, each its own keys: under the lock no save
// undoes another's, so every key of both is there at the end.
TEST_F(PrefsTest, TwoProcessesSavingAtOnceLoseNoneOfEachOthersEntries) {
#ifdef __EMSCRIPTEN__
  GTEST_SKIP() << "no processes in a browser or under Node";
#endif
  constexpr int kSaves = 150;
  Prefs::Open(path);
  ASSERT_TRUE(Prefs::Save());
  pid_t children[2];
  for (int c = 0; c < 2; ++c) {
    children[c] = fork();
    ASSERT_GE(children[c], 0);
    if (children[c] == 0) {
      Prefs::Open(path);
      for (int i = 0; i < kSaves; ++i) {
        Prefs::SetInt("p" + std::to_string(c) + "-" + std::to_string(i), i);
        Prefs::SetInt("p" + std::to_string(c) + "-last", i);
        if (!Prefs::Save()) _exit(1);
      }
      _exit(0);
    }
  }
  for (pid_t child : children) {
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  json doc = ReadJson(path);
  EXPECT_EQ(doc.size(), 2u * (kSaves + 1));
  for (int c = 0; c < 2; ++c) {
    EXPECT_EQ(doc.value("p" + std::to_string(c) + "-last", -1), kSaves - 1);
    for (int i = 0; i < kSaves; ++i) {
      EXPECT_TRUE(doc.contains("p" + std::to_string(c) + "-" + std::to_string(i))) << c << " " << i;
    }
  }
}

// The store holds the user's id: a file it makes is the user's alone; one that is there keeps
// the mode it has.
TEST_F(PrefsTest, ANewStoreFileIsPrivateAndAnOldOneKeepsItsMode) {
#ifdef __EMSCRIPTEN__
  GTEST_SKIP() << "a page's files have no modes of their own";
#endif
  auto modeOf = [](const std::string& file) {
    struct stat info {};
    ::stat(file.c_str(), &info);
    return info.st_mode & 07777;
  };
  Prefs::Open(path);
  Prefs::SetString("userId", "someone");
  ASSERT_TRUE(Prefs::Save());
  EXPECT_EQ(modeOf(path), 0600u);
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  Prefs::SetInt("bestScore", 3);
  ASSERT_TRUE(Prefs::Save());
  EXPECT_EQ(modeOf(path), 0640u);
}

// Nesting past the limit makes a file unreadable, kept aside like any other; within it a
// nested entry is only an entry the store cannot hold.
TEST_F(PrefsTest, AFileNestedPastTheLimitIsSetAsideAndOneWithinItIsRead) {
  Write(path, Nested(60));
  std::vector<std::string> lines = LinesOf([this] { Prefs::Open(path); });
  EXPECT_EQ(Prefs::GetInt("kept"), 1);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("\"deep\" is array"), std::string::npos) << lines[0];

  const std::string deep = Nested(100000);
  Write(path, deep);
  lines = LinesOf([this] { Prefs::Open(path); });
  EXPECT_FALSE(Prefs::HasKey("kept"));
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("nested deeper than 100 levels"), std::string::npos) << lines[0];
  EXPECT_EQ(Read(path + ".unreadable-1"), deep);
  Prefs::SetInt("after", 1);
  EXPECT_TRUE(Prefs::Save());
}

}  // namespace
