/*
 * Checks what the device tool reports about network interfaces, and how its command line behaves.
 * The first tests call the code in this process and rely just on loopback. The IsolatedNetwork
 * tests run the built program in a namespace of its own, where RunIsolated sets up known
 * interfaces and returns the printed lines; they skip where such a namespace cannot be made. The
 * last tests run the program directly to check its argument errors and that it leaves the
 * preference file alone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>

#include "device/device_tool.h"

using ::testing::Contains;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::UnorderedElementsAre;

namespace {

TEST(OperationalStatusOf, MapsKernelWordsToTheirNumbers) {
  const std::pair<const char*, int> cases[] = {
      {"up", 1},      {"down", 2},       {"testing", 3},        {"unknown", 4},
      {"dormant", 5}, {"notpresent", 6}, {"lowerlayerdown", 7}, {"", 4},
  };
  for (const auto& [word, number] : cases)
    EXPECT_EQ(static_cast<int>(OperationalStatusOf(word)), number) << word;
}

// Loopback is on every Linux machine, in the kernel's "unknown" state, with zero bytes.
TEST(GetMACList, GivesTwelveUpperCaseHexDigitsAndTheNameWhenAsked) {
  // Six zero bytes give twelve zeros, and the flag adds the name in brackets. Asking for Up must
  // leave loopback out, because its state is Unknown.
  std::vector<std::string> named = DeviceTool::GetMACList(OperationalStatus::Unknown, true);
  EXPECT_THAT(named, Contains("000000000000(lo)"));
  EXPECT_THAT(DeviceTool::GetMACList(OperationalStatus::Unknown, false), Contains("000000000000"));
  EXPECT_THAT(DeviceTool::GetMACList(OperationalStatus::Up, true),
              Not(Contains("000000000000(lo)")));
  // The star lets an interface without a hardware address pass as a bare "(name)"; regex_match
  // demands that the whole entry fits.
  std::regex form("([0-9A-F]{2})*\\([^()]+\\)");
  for (const auto& entry : DeviceTool::GetMACList(OperationalStatus::Up, true))
    EXPECT_TRUE(std::regex_match(entry, form)) << entry;
}

// Runs COMMAND in a new network and mount namespace whose only interface is loopback, with
// /sys mounted anew so that it shows that namespace; gives its output lines.
std::optional<std::vector<std::string>> RunIsolated(const std::string& command) {
  // The && chain stops at the first failing step, so the tool never runs in a half-made setup. The
  // command is placed between single quotes below and must not contain one itself.
  std::string script = "mount -t sysfs none /sys && ip link set lo up && " + command;
  std::string line = "unshare -n -m sh -c '" + script + "' 2>/dev/null";
  std::FILE* pipe = popen(line.c_str(), "r");
  if (!pipe) return std::nullopt;
  std::vector<std::string> lines;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe)) {
    std::string text(buffer);
    if (!text.empty() && text.back() == '\n') text.pop_back();
    lines.push_back(text);
  }
  // pclose gives the shell's wait status, which is 0 just for a normal exit with code 0. A failed
  // setup step and a failed command therefore both give nullopt.
  if (pclose(pipe) != 0) return std::nullopt;
  return lines;
}

std::vector<std::string> Starting(const std::vector<std::string>& lines, const std::string& label) {
  std::vector<std::string> found;
  // rfind with position 0 can match at the very start alone, which makes it a prefix test.
  for (const auto& line : lines)
    if (line.rfind(label, 0) == 0) found.push_back(line);
  return found;
}

class IsolatedNetwork : public ::testing::Test {
 protected:
  void SetUp() override {
    // Tries the same steps that RunIsolated puts before its command, so a machine that lacks the
    // rights or programs skips instead of failing.
    if (std::system("unshare -n -m sh -c 'mount -t sysfs none /sys && ip link set lo up' "
                    ">/dev/null 2>&1") != 0)
      GTEST_SKIP() << "cannot make a network namespace here (needs root or user namespaces, "
                      "unshare and ip)";
  }
  std::string tool_ =
      std::string(HB_BIN_DIR) + "/hoverbirds-device --prefs /nonexistent/prefs.json";
};

TEST_F(IsolatedNetwork, OnlyLoopbackGivesItsAddressesAndNoInterfaceThatIsUp) {
  auto lines = RunIsolated(tool_);
  // The fixture has already shown that the namespace works, so no result here means that the tool
  // failed.
  ASSERT_TRUE(lines.has_value());
  EXPECT_THAT(*lines, Contains("ipv4: 127.0.0.1"));
  EXPECT_THAT(*lines, Contains("ipv6: ::1"));
  EXPECT_THAT(Starting(*lines, "mac: "), IsEmpty());
}

TEST_F(IsolatedNetwork, LastAddressWinsAndUpInterfacesAreListedByName) {
  // Fixed hardware addresses make the expected text fixed. With addrgenmode none the veth ends get
  // no IPv6 address of their own, and both ends are set up because a veth end has a carrier only
  // while its peer is up.
  auto lines = RunIsolated(
      "ip addr add 127.0.0.2/8 dev lo && "
      "ip link add hbv0 address 02:00:00:00:00:0a type veth peer name hbv1 address "
      "02:00:00:00:00:0b && "
      "ip link set hbv0 addrgenmode none && ip link set hbv1 addrgenmode none && "
      "ip link set hbv0 up && ip link set hbv1 up && " +
      tool_);
  if (!lines) GTEST_SKIP() << "cannot make a veth pair here";
  EXPECT_THAT(*lines, Contains("ipv4: 127.0.0.2"));
  EXPECT_THAT(Starting(*lines, "mac: "),
              UnorderedElementsAre("mac: 02000000000A(hbv0)", "mac: 02000000000B(hbv1)"));
}

// An alias label is no interface of its own: its address belongs to its interface, so the
// last interface with an address (the veth end) still gives the result.
TEST_F(IsolatedNetwork, AnAliasLabelIsNoInterfaceOfItsOwn) {
  // Neither veth end is set up here, so the expected result also shows that an address counts
  // while its link is down.
  auto lines = RunIsolated(
      "ip addr add 10.9.9.9/8 dev lo label lo:al && "
      "ip link add hbv0 type veth peer name hbv1 && ip addr add 192.0.2.1/24 dev hbv1 && " +
      tool_);
  if (!lines) GTEST_SKIP() << "cannot make an alias and a veth pair here";
  EXPECT_THAT(*lines, Contains("ipv4: 192.0.2.1"));
}

TEST(DeviceToolCommand, BadArgumentsGiveOneLineAndExitCodeTwo) {
  // An unknown option, an option without its value and a stray argument. Standard error is merged
  // into the pipe, so the message is counted whichever stream it uses.
  for (const char* args : {"--bogus", "--prefs", "extra"}) {
    std::string line = std::string(HB_BIN_DIR) + "/hoverbirds-device " + args + " 2>&1";
    std::FILE* pipe = popen(line.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
    int status = pclose(pipe);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << args;
    EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1) << output;
    EXPECT_THAT(output, ::testing::StartsWith("hoverbirds-device: ")) << output;
  }
}

// The tool only reads the store: a file it cannot use is neither moved nor rewritten.
TEST(DeviceToolCommand, ReadsTheStoreWithoutTouchingIt) {
  namespace fs = std::filesystem;
  fs::path dir = fs::path(HB_TEST_WORK_DIR) / "device-tool-store";
  // Leftovers of an earlier run would spoil the count of directory entries below.
  fs::remove_all(dir);
  fs::create_directories(dir);
  for (const char* text : {"{not json", R"({"RivorAzozIv": "kept-id", "odd": 1.5})"}) {
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // tool starts.
    std::ofstream(dir / "prefs.json") << text;
    std::string line = std::string(HB_BIN_DIR) + "/hoverbirds-device --prefs " +
                       (dir / "prefs.json").string() + " 2>/dev/null";
    std::FILE* pipe = popen(line.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
    EXPECT_EQ(pclose(pipe), 0);
    std::ifstream in(dir / "prefs.json");
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), {}), text);
    // One entry means that no backup or temporary file was left beside the store.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), {}), 1) << text;
    // The first text is not JSON and can give no stored id; the second must give its id despite
    // the number next to it.
    if (std::string(text).find("kept-id") != std::string::npos) {
      EXPECT_THAT(output, ::testing::HasSubstr("id: kept-id\n"));
    }
  }
  fs::remove_all(dir);
}

}  // namespace
