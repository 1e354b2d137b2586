/*
 * Checks how device facts are read from system files, using a directory tree built by each test in
 * place of the real root. The fixture points DeviceInfo at an empty tree and clears the stored
 * preferences; a test then writes files and asks again, so the expected values follow the files as
 * they change. The root and the preferences outlive a single test, so TearDown resets both.
 */
#include "engine/platform/device_info.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "device/device_integrity.h"
#include "device/device_tool.h"
#include "device/user_id_hash.h"
#include "engine/prefs/prefs_store.h"

namespace fs = std::filesystem;
using engine::DeviceInfo;

namespace {

// A made-up system tree that DeviceInfo reads instead of "/".
class FakeSystem : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::path(HB_TEST_WORK_DIR) / "device" /
            ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // A tree left by an earlier run would supply files the test expects to be missing.
    fs::remove_all(root_);
    fs::create_directories(root_);
    DeviceInfo::UseSystemRoot(root_.string());
    engine::Prefs::DeleteAll();
  }
  void TearDown() override {
    DeviceInfo::UseSystemRoot("/");
    engine::Prefs::DeleteAll();
  }
  void Write(const std::string& path, const std::string& text) {
    fs::create_directories((root_ / path).parent_path());
    // The temporary stream closes at the end of the statement, so the next read finds the whole
    // text; a second Write to the same path replaces the first.
    std::ofstream(root_ / path) << text;
  }
  fs::path root_;
};

TEST_F(FakeSystem, ModelIsTheProductNameTrimmedOrEmpty) {
  EXPECT_EQ(DeviceInfo::DeviceModel(), "");
  Write("sys/class/dmi/id/product_name", "  Pixel Box 3 \n");
  EXPECT_EQ(DeviceInfo::DeviceModel(), "Pixel Box 3");
}

TEST_F(FakeSystem, UniqueIdentifierHashesTheMachineIdAndFallsBackToDbus) {
  EXPECT_EQ(DeviceTool::UniqueIdentifier(), "");
  Write("var/lib/dbus/machine-id", "0123456789abcdef0123456789ABCDEF\n");
  EXPECT_EQ(DeviceTool::UniqueIdentifier(), "dc3b1ded528042798e0763d226d571dd");
  // This file wins although the D-Bus one is still there.
  Write("etc/machine-id", "3d1219c7c4c5404aaa1f6d2a48adfda4\n");
  EXPECT_EQ(DeviceTool::UniqueIdentifier(), "bf4cadd4324a441b809c8ac8c1fd237e");
  Write("etc/machine-id", "uninitialized\n");  // not an id: the next file serves
  EXPECT_EQ(DeviceTool::UniqueIdentifier(), "dc3b1ded528042798e0763d226d571dd");
}

TEST_F(FakeSystem, StoredOverrideReplacesTheIdentifierEvenWhenEmpty) {
  Write("etc/machine-id", "3d1219c7c4c5404aaa1f6d2a48adfda4\n");
  EXPECT_EQ(DeviceTool::GetDeviceUniqueIdentifier(), "bf4cadd4324a441b809c8ac8c1fd237e");
  engine::Prefs::SetString("RivorAzozIv", "given-id");
  EXPECT_EQ(DeviceTool::GetDeviceUniqueIdentifier(), "given-id");
  // An empty value counts as set: the key's presence decides, not its text. UniqueIdentifier
  // ignores the override.
  engine::Prefs::SetString("RivorAzozIv", "");
  EXPECT_EQ(DeviceTool::GetDeviceUniqueIdentifier(), "");
  EXPECT_EQ(DeviceTool::UniqueIdentifier(), "bf4cadd4324a441b809c8ac8c1fd237e");
}

TEST_F(FakeSystem, GraphicsIdsComeFromTheLowestNumberedCard) {
  EXPECT_EQ(DeviceInfo::GraphicsDeviceID(), 0);
  Write("sys/class/drm/card0-HDMI-A-1/device/device", "0x9999\n");  // a connector
  Write("sys/class/drm/card10/device/device", "0x1111\n");
  Write("sys/class/drm/card1/device/device", "0x1c82\n");
  Write("sys/class/drm/card1/device/vendor", "0x10de\n");
  // card0-HDMI-A-1 is passed over despite its lower number, and card1 comes before card10 although
  // it was written later.
  EXPECT_EQ(DeviceInfo::GraphicsDeviceID(), 0x1c82);
  EXPECT_EQ(DeviceInfo::GraphicsDeviceVendorID(), 0x10de);
  Write("sys/class/drm/card1/device/device", "garbage\n");
  // An id that cannot be parsed gives 0 and does not fall through to card10's 0x1111.
  EXPECT_EQ(DeviceInfo::GraphicsDeviceID(), 0);
}

TEST_F(FakeSystem, UserIdUsesTheGraphicsIdInDecimalAndTheModel) {
  Write("sys/class/dmi/id/product_name", "Box\n");
  Write("sys/class/drm/card0/device/device", "0x1c82\n");
  // 0x1c82 is 4096 + 3072 + 128 + 2 = 7298.
  EXPECT_EQ(DeviceTool::GetUserId(), "1367041153");  // the hash of "7298Box0"
  EXPECT_EQ(DeviceTool::GetUserId(), UserIdFor(7298, "Box", 0));
}

TEST_F(FakeSystem, RootTracesAreAndroidSuperuserFilesOnly) {
  EXPECT_FALSE(HasRootTraces(root_));
  Write("bin/su", "");  // a desktop's own su is no trace
  Write("usr/bin/su", "");
  EXPECT_FALSE(HasRootTraces(root_));
  Write("system/xbin/su", "");
  EXPECT_TRUE(HasRootTraces(root_));
  // Removed so that only the link below can make the last check true.
  fs::remove(root_ / "system/xbin/su");
  fs::create_directories(root_ / "su/bin");
  fs::create_symlink("/nowhere", root_ / "su/bin/su");  // a dangling link still counts
  EXPECT_TRUE(HasRootTraces(root_));
}

}  // namespace
