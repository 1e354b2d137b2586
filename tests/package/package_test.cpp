// The Debian package of the build, unpacked into a fresh root by the fixture "package": its
// name and dependencies, what it holds, and the installed programs run from that root with
// their data in folders of the test's own.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "desktop/game_process.h"

namespace fs = std::filesystem;

namespace {

// HB_PACKAGE_DIR is a macro set by the build. The paths below are derived from this one and are
// initialised in the order written, so they must stay after it.
const fs::path kPackageDir = HB_PACKAGE_DIR;
const fs::path kRoot = kPackageDir / "root";
const fs::path kPrefix = kRoot / "usr";

// Reads in binary mode so that PNG bytes arrive unchanged. A file that cannot be opened gives an
// empty string, which callers see as a failed comparison rather than an exception.
std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The width and height in a PNG file's header; zeros when it is no PNG file.
std::array<std::uint32_t, 2> PngSize(const fs::path& path) {
  const std::string bytes = ReadText(path);
  // 24 bytes cover the 8-byte signature, the chunk's length and type of 4 bytes each, and the
  // width and height. The size is tested first because compare throws when its start lies past the
  // end.
  if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 ||
      bytes.compare(12, 4, "IHDR") != 0) {
    return {0, 0};
  }
  // PNG numbers are big-endian: bytes 00 00 01 00 give 256. The cast to unsigned char keeps bytes
  // from 0x80 upwards from being sign-extended into the higher bits.
  auto word = [&](std::size_t at) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
    return v;
  };
  return {word(16), word(20)};
}

class PackageTest : public ::testing::Test {
 protected:
  // The one .deb that the fixture made.
  static fs::path Deb() {
    // Directory order is unspecified, so this relies on there being a single package. Without one
    // the empty path makes the file name check fail.
    for (const auto& entry : fs::directory_iterator(kPackageDir)) {
      if (entry.path().extension() == ".deb") return entry.path();
    }
    return {};
  }
  // A fresh folder for the running test's home and XDG folders.
  static fs::path Scratch() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Named after the running test, so tests do not share preferences. It works only while a test
    // is running, since there is no current test otherwise.
    fs::path dir = kPackageDir / "runs" / info->name();
    // Files left by an earlier run would satisfy the checks that a program wrote its preferences,
    // so they are removed first.
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
  }
  // Environment for the installed programs: home, data and configuration all lie under the test's
  // folder, and the empty display variables leave no desktop to open a window on.
  static std::map<std::string, std::string> Home(const fs::path& dir) {
    return {{"HOME", (dir / "home").string()},
            {"XDG_DATA_HOME", (dir / "data").string()},
            {"XDG_CONFIG_HOME", (dir / "config").string()},
            {"DISPLAY", ""},
            {"WAYLAND_DISPLAY", ""}};
  }
};

TEST_F(PackageTest, IsNamedByVersionAndDependsOnTheFoundLibrariesAndTheFont) {
  const fs::path deb = Deb();
  EXPECT_EQ(deb.filename().string(), std::string("hoverbirds_") + HB_VERSION + "_amd64.deb");
  GameRun fields = RunProgram("/usr/bin/dpkg-deb", {"-f", deb.string(), "Depends"}, {}, 30);
  ASSERT_EQ(fields.code, 0) << fields.err;
  // The names are searched as plain substrings, so a version condition after a library does not
  // matter.
  for (const char* needed : {"libsdl2-2.0-0", "libsdl2-mixer-2.0-0", "libsdl2-ttf-2.0-0",
                             "libbox2d2", "libcurl4", "libpng16-16", "fonts-wqy-microhei"}) {
    EXPECT_NE(fields.out.find(needed), std::string::npos) << needed << " in " << fields.out;
  }
  EXPECT_EQ(fields.out.find("libsdl2-image"), std::string::npos) << "only the tests read PNGs";
}

TEST_F(PackageTest, HoldsTheProgramsTheDesktopEntryTheIconsAndTheAdConfiguration) {
  for (const char* program :
       {"hoverbirds", "hoverbirds-settings", "hoverbirds-time", "hoverbirds-device"}) {
    const fs::path path = kPrefix / "bin" / program;
    EXPECT_TRUE(fs::is_regular_file(path)) << path;
    // The execute bit for others is what lets an ordinary user start a program that belongs to
    // someone else.
    EXPECT_NE(fs::status(path).permissions() & fs::perms::others_exec, fs::perms::none) << path;
  }
  const fs::path entry = kPrefix / "share/applications/hoverbirds.desktop";
  GameRun check = RunProgram("/usr/bin/desktop-file-validate", {entry.string()}, {}, 30);
  EXPECT_EQ(check.code, 0) << check.out << check.err;
  // The validator can print warnings and still exit with 0, so the output is checked as well as
  // the code.
  EXPECT_EQ(check.out + check.err, "") << "no warnings either";
  const std::string text = ReadText(entry);
  // The line breaks on both sides demand the whole line; an entry that started hoverbirds-settings
  // would not match.
  EXPECT_NE(text.find("\nExec=hoverbirds\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\nIcon=hoverbirds\n"), std::string::npos) << text;

  for (std::uint32_t size : {16u, 32u, 48u, 64u, 128u, 256u}) {
    const std::string folder = std::to_string(size) + "x" + std::to_string(size);
    const fs::path icon = kPrefix / "share/icons/hicolor" / folder / "apps/hoverbirds.png";
    EXPECT_EQ(PngSize(icon), (std::array<std::uint32_t, 2>{size, size})) << icon;
  }
  const fs::path shipped = fs::path(HB_SOURCE_DIR) / "config/ads.json";
  const fs::path installed = kPrefix / "share/hoverbirds/ads.json";
  // Both files exist or neither does: a configuration missing from the source tree must not turn
  // up in the package, and a present one must arrive byte for byte.
  EXPECT_EQ(fs::exists(installed), fs::exists(shipped));
  if (fs::exists(shipped)) {
    EXPECT_EQ(ReadText(installed), ReadText(shipped));
  }
}

// Both builds of the game, run headless from the unpacked root: they end cleanly, log no
// error (the shipped ad configuration is found beside them), and keep their preferences in
// the XDG data folder and nowhere in the installed tree.
TEST_F(PackageTest, InstalledGameRunsHeadlessAndKeepsItsDataInTheXdgFolders) {
  for (const char* program : {"hoverbirds", "hoverbirds-settings"}) {
    // Scratch empties the test's folder on each pass, so the first program's dump, log and
    // preferences are gone once the second begins. Checks on them must stay inside the loop.
    const fs::path dir = Scratch() / program;
    fs::create_directories(dir);
    // The list of paths before the run is compared with the list after it, so a file added to or
    // removed from the tree shows up.
    const std::string before = RunProgram("/usr/bin/find", {kRoot.string()}, {}, 30).out;
    GameRun run = RunProgram((kPrefix / "bin" / program).string(),
                             {"--headless", "--seconds", "3", "--autopilot", "--dump",
                              (dir / "dump.json").string(), "--log", (dir / "log.txt").string()},
                             Home(dir), 50);
    ASSERT_EQ(run.code, 0) << program << "\n" << run.err;
    const std::string log = ReadText(dir / "log.txt");
    EXPECT_EQ(log.find("error:"), std::string::npos) << program << "\n" << log;
    std::ifstream dumpFile(dir / "dump.json");
    // With exceptions off, a missing or broken dump parses to a discarded value, which is not an
    // object and fails the assertion below.
    const nlohmann::json dump = nlohmann::json::parse(dumpFile, nullptr, false);
    ASSERT_TRUE(dump.is_object()) << program;
    EXPECT_EQ(dump["scene"], "Main") << program;
    const fs::path prefs = dir / "data/hoverbirds/prefs.json";
    std::ifstream prefsFile(prefs);
    EXPECT_TRUE(nlohmann::json::parse(prefsFile, nullptr, false).is_object()) << prefs;
    EXPECT_EQ(RunProgram("/usr/bin/find", {kRoot.string()}, {}, 30).out, before)
        << program << " wrote into its installed tree";
  }
}

TEST_F(PackageTest, InstalledToolsRun) {
  const fs::path dir = Scratch();
  GameRun format =
      RunProgram((kPrefix / "bin/hoverbirds-time").string(), {"format", "3725"}, Home(dir), 30);
  EXPECT_EQ(format.code, 0) << format.err;
  // 3725 s is 1 x 3600 + 2 x 60 + 5, hence 01:02:05.
  EXPECT_EQ(format.out, "01:02:05\n");
  GameRun save =
      RunProgram((kPrefix / "bin/hoverbirds-time").string(), {"save", "60"}, Home(dir), 30);
  EXPECT_EQ(save.code, 0) << save.err;
  // The file can only come from the save, because the folder was emptied at the start and the path
  // follows from XDG_DATA_HOME.
  EXPECT_TRUE(fs::exists(dir / "data/hoverbirds/prefs.json"));
  GameRun device = RunProgram((kPrefix / "bin/hoverbirds-device").string(), {}, Home(dir), 30);
  EXPECT_EQ(device.code, 0) << device.err;
  EXPECT_NE(device.out.find("userId: "), std::string::npos) << device.out;
}

}  // namespace
