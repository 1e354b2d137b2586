#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>
#include <random>

#include "prefs_fixture.h"

using engine::Prefs;

namespace {

constexpr int kKills = 1000;

// Generation N of the store: every entry says N, and the padding's length changes with it.
void StoreGeneration(int n) {
  Prefs::SetInt("generation", n);
  Prefs::SetString("copy", std::to_string(n));
  Prefs::SetString("padding", std::string(4000 + n % 3000, static_cast<char>('a' + n % 26)));
}

// The generation the file holds; fails the test unless it is one whole generation.
int GenerationIn(const std::string& text) {
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    ADD_FAILURE() << "the store does not parse";
    return -1;
  }
  int n = doc.value("generation", -1);
  EXPECT_EQ(doc.value("copy", ""), std::to_string(n));
  std::string padding = doc.value("padding", "");
  EXPECT_EQ(padding, std::string(4000 + n % 3000, static_cast<char>('a' + n % 26)));
  return n;
}

// A child saves generation after generation until it is killed at a random moment; after
// each kill the file holds the last generation seen or a later one, whole, and the next
// start leaves no temporary behind.
TEST_F(PrefsTest, KilledAtRandomMomentsTheStoreIsAlwaysOneWholeGeneration) {
#ifdef __EMSCRIPTEN__
  GTEST_SKIP() << "no processes to kill in a browser or under Node";
#endif
  Prefs::Open(path);
  StoreGeneration(0);
  ASSERT_TRUE(Prefs::Save());
  std::mt19937 random(20241225);
  std::uniform_int_distribution<int> wait(0, 3000);  // microseconds
  int last = 0;
  int leftovers = 0;  // kills that caught a save before its rename
  for (int kill = 0; kill < kKills && !HasFailure(); ++kill) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (int n = last + 1;; ++n) {
        StoreGeneration(n);
        Prefs::Save();
      }
    }
    usleep(wait(random));
    ::kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    if (FilesInDir().size() > 1) ++leftovers;
    int n = GenerationIn(Read(path));
    EXPECT_GE(n, last) << "kill " << kill;
    last = n;
    Prefs::Open(path);  // the next start
    EXPECT_EQ(FilesInDir(), std::vector<std::string>{"prefs.json"}) << "kill " << kill;
    EXPECT_EQ(Prefs::GetInt("generation"), n);
  }
  EXPECT_GT(leftovers, 0) << "no kill landed inside a save";
  std::cout << kKills << " kills, " << leftovers << " inside a save, " << last
            << " generations saved\n";
}

}  // namespace
