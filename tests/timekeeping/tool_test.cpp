/*
 * Runs the hoverbirds-time program as a separate process and checks its exit code, output and
 * error text. Each test has its own directory for the captured streams and the preferences file.
 * The environment set by the fixture reaches the program, so UseServers works for it too; the
 * simulated clock and the log capture live in the test process and do not, so countdowns here run
 * on real time.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "timekeeping/chrony_server.h"
#include "timekeeping/fake_ntp_server.h"
#include "timekeeping/time_test_support.h"

using ::testing::HasSubstr;
using ::testing::MatchesRegex;
using ::testing::Not;
using ::testing::StartsWith;

namespace {

namespace fs = std::filesystem;

struct ToolRun {
  int exitCode = -1;
  std::string out, err;
};

std::string ReadFile(const fs::path& path) {
  // A file that cannot be opened reads as empty text.
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class TimeToolTest : public TimeTest {
 protected:
  void SetUp() override {
    TimeTest::SetUp();
    // Named after the running test, so tests do not share files, and emptied first, so leftovers
    // of an earlier run cannot be mistaken for results.
    dir_ = fs::path(HB_TEST_WORK_DIR) / "time_tool" /
           ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }

  ToolRun Run(const std::vector<std::string>& args) const {
    // Single quotes make the shell pass each argument on unchanged, spaces included; an argument
    // must therefore not contain a single quote itself.
    std::string command = std::string("'") + HB_BIN_DIR + "/hoverbirds-time'";
    for (const auto& arg : args) command += " '" + arg + "'";
    command += " >'" + (dir_ / "out").string() + "' 2>'" + (dir_ / "err").string() + "'";
    // std::system waits for the end, so both files are complete when read. It returns a wait
    // status, from which the exit code has to be extracted; -1 stands for an abnormal end.
    int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(dir_ / "out"),
            ReadFile(dir_ / "err")};
  }

  std::string Prefs() const { return (dir_ / "prefs.json").string(); }

 private:
  fs::path dir_;
};

TEST_F(TimeToolTest, BadArgumentsGiveOneLineAndExitCode2) {
  // The number limits differ by command: save refuses -2147483648, which format accepts in the
  // next test. An option that belongs to another command is refused as well, such as --async with
  // format or --prefs with net.
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"nope"},
      {"format"},
      {"format", "abc"},
      {"format", "2147483648"},
      {"format", "1.5"},
      {"format", "1", "2"},
      {"format", "1", "--async"},
      {"save"},
      {"save", "soon"},
      {"save", "inf"},
      {"save", "1e30"},  // more than a stamp's countdown can hold
      {"save", "-2147483648"},
      {"left", "extra"},
      {"left", "--prefs"},
      {"left", "--bogus"},
      {"net", "--prefs", "p.json"},
  };
  for (const auto& args : cases) {
    SCOPED_TRACE(::testing::PrintToString(args));
    ToolRun run = Run(args);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    // The pattern has to match the whole text, so exactly one line is allowed.
    EXPECT_THAT(run.err, MatchesRegex("hoverbirds-time: [^\n]+\n"));
  }
}

TEST_F(TimeToolTest, FormatPrintsTheCountdownText) {
  const std::pair<const char*, const char*> cases[] = {
      {"-61", "00:-01:-01\n"}, {"3661", "01:01:01\n"}, {"-2147483648", "-596523:-14:-08\n"}};
  for (const auto& [seconds, text] : cases) {
    ToolRun run = Run({"format", seconds});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, text);
  }
}

TEST_F(TimeToolTest, SaveThenLeftCountDownInTheGivenStore) {
  // The store does not exist yet, which counts as no wait.
  EXPECT_EQ(Run({"left", "--prefs", Prefs()}).out, "0\n");

  ToolRun save = Run({"save", "90", "--prefs", Prefs()});
  EXPECT_EQ(save.exitCode, 0);
  EXPECT_EQ(save.out, "");
  EXPECT_THAT(save.err, MatchesRegex("[0-9]{14}\n"));
  // The first fourteen characters leave out the newline; the stamp shown must be the one stored.
  EXPECT_THAT(ReadFile(Prefs()), HasSubstr("\"SavedTime\": \"" + save.err.substr(0, 14) + "\""));

  // The option stands before the command here and after it above; both orders must work.
  ToolRun left = Run({"--prefs", Prefs(), "left"});
  ASSERT_EQ(left.exitCode, 0) << left.err;
  ASSERT_THAT(left.out, MatchesRegex("[0-9]+(\\.[0-9]+)?\n"));
  float seconds = std::stof(left.out);
  // Real time passes between the two runs and the stamp drops its fraction, so slightly less than
  // 90 is left. The lower bound allows a slow machine nearly ten seconds.
  EXPECT_GT(seconds, 80.0f);
  EXPECT_LE(seconds, 90.0f);
}

TEST_F(TimeToolTest, SaveTakesTheLongestDelayACountdownHolds) {
  ASSERT_EQ(Run({"save", "2147483647", "--prefs", Prefs()}).exitCode, 0);
  ToolRun left = Run({"left", "--prefs", Prefs()});
  ASSERT_EQ(left.exitCode, 0) << left.err;
  // The margin of 647 s covers the time between the runs and float rounding, which goes in steps
  // of 128 s just below 2^31.
  EXPECT_GT(std::stod(left.out), 2147483000.0);
}

TEST_F(TimeToolTest, LeftOnlyReadsEvenAFileItCannotUse) {
  // Well-formed JSON, but nested 50000 deep: the tool has to report it as an error and still exit
  // with 0, not run out of stack.
  const std::string deep = "{\"a\": " + std::string(50000, '[') + std::string(50000, ']') + "}";
  for (const std::string& text :
       {std::string("{not json"), std::string(R"({"SavedTime": 20240319075034, "bestScore": 9})"),
        deep}) {
    SCOPED_TRACE(text.substr(0, 60));
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // tool starts.
    std::ofstream(Prefs()) << text;
    ToolRun left = Run({"left", "--prefs", Prefs()});
    EXPECT_EQ(left.exitCode, 0);
    EXPECT_EQ(left.out, "0\n");
    EXPECT_THAT(left.err, StartsWith("error: preferences "));
    EXPECT_EQ(ReadFile(Prefs()), text);
    EXPECT_EQ(std::distance(fs::directory_iterator(fs::path(Prefs()).parent_path()), {}), 3)
        << "only prefs.json and the tool's out and err";
  }
}

TEST_F(TimeToolTest, SaveIntoAFolderFailsAndLeavesItAlone) {
  fs::create_directory(Prefs());
  ToolRun save = Run({"save", "90", "--prefs", Prefs()});
  // 1 is a failure while working; 2 is kept for bad arguments, as tested above.
  EXPECT_EQ(save.exitCode, 1);
  EXPECT_THAT(save.err, HasSubstr("not a regular file"));
  EXPECT_TRUE(fs::is_directory(Prefs()));
}

TEST_F(TimeToolTest, NetPrintsThePoolTimeInBothModes) {
  // A fraction of 2^31 is half of 2^32, hence the .500 printed below.
  FakeNtpServer server({NtpSeconds(2024, 3, 19, 7, 49, 4), 1u << 31});
  UseServers({ClosedPortEntry(), server.Entry()});
  // An empty mode means that no option is passed at all; handing it on would add an empty argument
  // to the command.
  for (const char* mode : {"", "--async"}) {
    SCOPED_TRACE(mode);
    ToolRun run =
        Run(*mode ? std::vector<std::string>{"net", mode} : std::vector<std::string>{"net"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "2024-03-19T07:49:04.500\n");
    EXPECT_THAT(run.err, HasSubstr("获取网络时间：3/19/2024 7:49:04 AM\n"));
    // In turn, the closed port fails first; raced, its failure may come before or after the time.
    if (*mode) {
      EXPECT_THAT(run.err, HasSubstr("获取网络时间失败: "));
    } else {
      EXPECT_THAT(run.err, StartsWith("获取网络时间失败: "));
    }
  }
}

// A real server on the IPv6 loopback, named as [::1]:PORT, answers both modes of the tool.
TEST_F(TimeToolTest, NetAsksAServerOverIpv6) {
  ASSERT_NE(ChronyServer::Binary(), "")
      << HB_CHRONYD << " is missing: scripts/setup test unpacks it";
  ChronyServer chrony(ChronyServer::Family::IPv6);
  ASSERT_EQ(chrony.Problem(), "");
  ASSERT_EQ(chrony.Entry().rfind("[::1]:", 0), 0u);
  UseServers({chrony.Entry()});
  for (const char* mode : {"", "--async"}) {
    SCOPED_TRACE(mode);
    ToolRun run =
        Run(*mode ? std::vector<std::string>{"net", mode} : std::vector<std::string>{"net"});
    EXPECT_EQ(run.exitCode, 0);
    // The fall back to the device clock logs another text, so this prefix shows that the time came
    // from the server. With a single entry in the list, no failure may appear either.
    EXPECT_THAT(run.err, StartsWith("获取网络时间："));
    EXPECT_THAT(run.err, Not(HasSubstr("失败")));
  }
}

}  // namespace
