#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "desktop/xvfb_server.h"

// A suite of windowed runs, one per renderer (the parameter: "software" or "accelerated"),
// sharing one Xvfb server with a screen larger than the window.
class XvfbSuite : public ::testing::TestWithParam<const char*> {
 protected:
  static void SetUpTestSuite() {
    xvfb = new XvfbServer;
    std::string problem;
    ASSERT_TRUE(xvfb->Start(1080, 1920, problem)) << problem;
  }
  static void TearDownTestSuite() {
    delete xvfb;  // stops the server by its process id
    xvfb = nullptr;
  }

  // An empty folder for the current test's files: HB_TEST_WORK_DIR/desktop/<test>/<renderer>/.
  std::filesystem::path FreshTestDir() const {
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::path dir = std::filesystem::path(HB_TEST_WORK_DIR) / "desktop" /
                                name.substr(0, name.find('/')) / GetParam();
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
  }

  static inline XvfbServer* xvfb = nullptr;
};
