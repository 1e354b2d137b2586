/*
 * Puts awkward things at the store's path (links, folders, pipes, devices, broken JSON, foreign
 * entries, leftover temporaries) and checks what opening and saving do to them. Each test prepares
 * files in the fixture's folder, opens the static store on them, sets values and tries to save.
 * The verdict comes from the disk rather than the store alone: the bytes of the files, the kind of
 * file at the path and the sorted folder listing. Where log lines matter, LinesOf collects those
 * of a single call, so the lines of an open and of a save are counted apart.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/platform/atomic_file.h"
#include "prefs_fixture.h"

namespace fs = std::filesystem;
using engine::Prefs;
using nlohmann::json;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// The kind of file at P, links not followed.
fs::file_type KindAt(const fs::path& p) { return fs::symlink_status(p).type(); }

// What sits at the store's path before a save; false when this machine cannot make it.
struct SaveTarget {
  const char* name;
  std::function<bool(const fs::path& at, const fs::path& dir)> make;
  fs::file_type kind;  // what must still sit there after the save
  bool saves;          // whether the save succeeds
};

TEST_F(PrefsTest, SaveFollowsLinksAndLeavesWhatIsNoRegularFileAlone) {
#ifdef __EMSCRIPTEN__
  GTEST_SKIP() << "links and special files are the machine's, not a page's";
#endif
  const SaveTarget cases[] = {
      {"link to a file",
       [](auto& at, auto& d) {
         // This link is relative, so it resolves against the folder of the link and not the
         // working directory of the test.
         Write((d / "real.json").string(), R"({"old": 1})");
         fs::create_symlink("real.json", at);
         return true;
       },
       fs::file_type::symlink, true},
      {"link to nothing yet",
       [](auto& at, auto& d) {
         // The target does not exist yet: the save has to create real.json and leave the link in
         // place.
         fs::create_symlink(d / "real.json", at);
         return true;
       },
       fs::file_type::symlink, true},
      {"folder",
       [](auto& at, auto&) {
         fs::create_directory(at);
         Write((at / "inside").string(), "x");
         return true;
       },
       fs::file_type::directory, false},
      {"pipe", [](auto& at, auto&) { return ::mkfifo(at.c_str(), 0600) == 0; }, fs::file_type::fifo,
       false},
      {"device (a copy of the null device)",
       [](auto& at, auto&) { return ::mknod(at.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0; },
       fs::file_type::character, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The last case left something at the path, which would make the next `make` fail, so each
    // case starts from an empty folder.
    fs::remove_all(dir);
    fs::create_directories(dir);
    // Making a device node normally needs privileges; a machine that refuses skips the case and
    // does not fail the test.
    if (!c.make(path, dir)) {
      std::cout << "skipped (cannot make one here): " << c.name << "\n";
      continue;
    }
    // A link opens silently, even one that leads nowhere; a folder, pipe or device is already
    // reported once here, before the save reports it again.
    std::vector<std::string> opened = LinesOf([&] { Prefs::Open(path); });
    EXPECT_EQ(opened.size(), c.saves ? 0u : 1u);
    Prefs::SetInt("bestScore", 42);
    bool saved = false;
    std::vector<std::string> lines = LinesOf([&] { saved = Prefs::Save(); });
    EXPECT_EQ(saved, c.saves);
    // KindAt does not follow links, so a save that renamed its new file over the link would show
    // up here as a regular file.
    EXPECT_EQ(KindAt(path), c.kind);
    if (c.saves) {
      EXPECT_EQ(json::parse(Read((dir / "real.json").string()))["bestScore"], 42);
    } else {
      // Stops the test before lines[0] is read from an empty list.
      ASSERT_EQ(lines.size(), 1u);
      EXPECT_THAT(lines[0], HasSubstr("not a regular file"));
    }
    if (c.kind == fs::file_type::directory) {
      EXPECT_EQ(Read(fs::path(path) / "inside"), "x");
    }
    for (const std::string& name : FilesInDir()) EXPECT_THAT(name, Not(HasSubstr(".tmp-")));
  }
}

TEST_F(PrefsTest, AnUnreadableFileBehindALinkIsSetAsideBesideItsTarget) {
  Write((dir / "real.json").string(), "{not json");
  fs::create_symlink("real.json", path);
  // LinesOf only keeps the expected error off the terminal here; its result is dropped.
  LinesOf([&] { Prefs::Open(path); });
  Prefs::SetInt("bestScore", 1);
  ASSERT_TRUE(Prefs::Save());
  EXPECT_EQ(KindAt(path), fs::file_type::symlink);
  // The name set aside derives from the link's target, real.json, and not from prefs.json, the
  // link's own name.
  EXPECT_EQ(Read((dir / "real.json.unreadable-1").string()), "{not json");
  EXPECT_EQ(json::parse(Read((dir / "real.json").string()))["bestScore"], 1);
}

TEST_F(PrefsTest, ASaveThroughALinkKeepsTheTargetsMode) {
  Write((dir / "real.json").string(), "{}");
  // Owner-only access differs from the 0644 that a new file gets under the common umask 022, so a
  // save that replaced the target without carrying its mode over would be noticed.
  fs::permissions(dir / "real.json", fs::perms::owner_read | fs::perms::owner_write);
  fs::create_symlink("real.json", path);
  Prefs::Open(path);
  Prefs::SetString("userId", "u");
  ASSERT_TRUE(Prefs::Save());
  EXPECT_EQ(fs::status(dir / "real.json").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
}

// Every entry the store cannot hold reads as absent, is named once, and is saved as it was.
TEST_F(PrefsTest, EntriesOfAnotherTypeOrBeyond32BitsReadAsAbsentAndAreKept) {
  // The integers sit just outside the 32-bit range, one above 2147483647 and one below
  // -2147483648, and `huge` does not even fit a signed 64-bit number. The key with a line break
  // tests how names are written to the log.
  const json foreign = {
      {"fraction", 1.5},        {"flag", true},
      {"nothing", nullptr},     {"list", {1, 2}},
      {"map", {{"x", 1}}},      {"above", 2147483648LL},
      {"below", -2147483649LL}, {"huge", 18446744073709551615ULL},
      {"two\nlines", 0.5},
  };
  json file = foreign;
  file["bestScore"] = 12;
  file["userId"] = "abc";
  file["top"] = 2147483647;
  // Written as a subtraction because 2147483648 does not fit an int, so its negation would not be
  // an int constant.
  file["bottom"] = -2147483647 - 1;
  Write(path, file.dump());

  std::vector<std::string> lines = LinesOf([&] { Prefs::Open(path); });
  ASSERT_EQ(lines.size(), foreign.size());
  for (auto& [key, value] : foreign.items()) {
    SCOPED_TRACE(key);
    EXPECT_FALSE(Prefs::HasKey(key));
    // The default -7 occurs nowhere in the file, so getting it back proves the entry was treated
    // as absent.
    EXPECT_EQ(Prefs::GetInt(key, -7), -7);
    // dump() gives the key in quotes with its line break escaped, which is the form the log line
    // must contain. Exactly one line may name each key.
    EXPECT_EQ(std::count_if(
                  lines.begin(), lines.end(),
                  [&key = key](auto& l) { return l.find(json(key).dump()) != std::string::npos; }),
              1);
  }
  for (const std::string& line : lines) {
    EXPECT_EQ(line.rfind("error: ", 0), 0u) << line;
    EXPECT_EQ(line.find('\n'), std::string::npos) << line;
  }
  EXPECT_EQ(Prefs::GetInt("bestScore"), 12);
  EXPECT_EQ(Prefs::GetString("userId"), "abc");
  EXPECT_EQ(Prefs::GetInt("top"), 2147483647);
  EXPECT_EQ(Prefs::GetInt("bottom"), -2147483647 - 1);
  EXPECT_THAT(FilesInDir(), ElementsAre("prefs.json")) << "nothing set aside";

  Prefs::SetInt("bestScore", 13);
  Prefs::SetInt("flag", 1);  // a key set anew takes the new value
  ASSERT_TRUE(Prefs::Save());
  json saved = json::parse(Read(path));
  for (auto& [key, value] : foreign.items()) {
    // Only `flag` was set anew and becomes 1; the other foreign entries must come back with their
    // value and type unchanged.
    EXPECT_EQ(saved[key], key == "flag" ? json(1) : value) << key;
  }
  EXPECT_EQ(saved["bestScore"], 13);
}

TEST_F(PrefsTest, ReadOnlyUseNeverMovesCleansOrWritesTheFile) {
  for (const char* text : {"{not json", R"({"bestScore": 3, "odd": 1.5})"}) {
    SCOPED_TRACE(text);
    Write(path, text);
    // Linux process ids stay far below 999999999, so this temporary belongs to no live process,
    // yet a read-only open must still leave it there.
    Write(path + ".tmp-999999999", "left by a dead save");
    LinesOf([&] { Prefs::Open(path, Prefs::Access::ReadOnly); });
    Prefs::SetInt("bestScore", 4);
    // The inner check wants the save to fail, the outer one wants that failure logged.
    EXPECT_FALSE(LinesOf([&] { EXPECT_FALSE(Prefs::Save()); }).empty());
    EXPECT_EQ(Read(path), text);
    EXPECT_THAT(FilesInDir(), ElementsAre("prefs.json", "prefs.json.tmp-999999999"));
  }
}

// Returns the id of a process that has ended. waitpid reaps the child, since a zombie would still
// hold its id; _exit keeps the child from running the test program's exit handlers.
pid_t DeadProcess() {
  pid_t child = fork();
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  return child;
}

TEST_F(PrefsTest, OpeningRemovesTheTemporariesOfDeadSavesOnly) {
#ifdef __EMSCRIPTEN__
  GTEST_SKIP() << "no other processes in a browser or under Node";
#endif
  Write(path, R"({"bestScore": 3})");
  const std::string dead = std::to_string(DeadProcess());
  const std::string alive = std::to_string(getppid());
  // Only the first name may go. The second belongs to a running process, the third has no plain
  // number after the dash, and the fourth belongs to another store's file.
  for (const std::string& name : {"prefs.json.tmp-" + dead, "prefs.json.tmp-" + alive,
                                  "prefs.json.tmp-x" + dead, "other.json.tmp-" + dead})
    Write((dir / name).string(), "partial");
  Prefs::Open(path);
  // The listing is sorted by bytes, so the name with digits after the dash comes before the one
  // with x.
  EXPECT_THAT(FilesInDir(), ElementsAre("other.json.tmp-" + dead, "prefs.json",
                                        "prefs.json.tmp-" + alive, "prefs.json.tmp-x" + dead));
  EXPECT_EQ(Prefs::GetInt("bestScore"), 3);
}

TEST_F(PrefsTest, TextThatIsNotUtf8IsSavedAsAFileThatReadsBack) {
  Prefs::Open(path);
  // The literal is split because a hex escape takes every hex digit that follows: \xfe1 would be
  // read as one number.
  Prefs::SetString("DiyAdId",
                   "b\xff\xfe"
                   "1");
  Prefs::SetInt("bestScore", 5);
  ASSERT_TRUE(Prefs::Save());
  Prefs::Open(path);
  EXPECT_EQ(Prefs::GetInt("bestScore"), 5);
  // Each of the two invalid bytes comes back as U+FFFD, the three bytes EF BF BD, while the valid
  // characters around them stay.
  EXPECT_EQ(Prefs::GetString("DiyAdId"),
            "b\xef\xbf\xbd\xef\xbf\xbd"
            "1");
}

}  // namespace
